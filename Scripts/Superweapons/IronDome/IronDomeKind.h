#pragma once

#include <memory>

#include "Superweapons/IronDome/IronDomeModel.h"
#include "Superweapons/IronDome/IronDomeReactivePresenter.h"
#include "Superweapons/IronDome/IronDomeViews.h"
#include "di/Container.h"
#include "mvrp/Installer/ModelKind.h"

namespace Quorvel::Superweapons::IronDome {

// Created with its launcher count and its zone.
struct IronDomeKind
    : Quor::MVRP::Installer::ModelKindDefinition<IIronDome, IronDomeModel, IronDomeReactivePresenter, int,
                                                 std::shared_ptr<Rockets::AreaOfEffect::IAreaOfEffect>> {
    static std::shared_ptr<IronDomeModel> MakeModel(
        Quor::DI::Container& c, int id, int samsCount,
        std::shared_ptr<Rockets::AreaOfEffect::IAreaOfEffect> aoe) {
        return std::make_shared<IronDomeModel>(id, samsCount, std::move(aoe),
                                               c.TryResolve<IronDomeModel::AreaReferences>());
    }
    static std::shared_ptr<IronDomeReactivePresenter> MakePresenter(
        Quor::DI::Container& c, const std::shared_ptr<IronDomeModel>& model) {
        // A view factory bound for the match (tests bind one) before the pool of the weapons' content.
        std::shared_ptr<IIronDomeViewFactory> views = c.TryResolve<IIronDomeViewFactory>();
        if (!views) {
            views = c.TryResolve<IronDomeViewFactory>();
        }
        return std::make_shared<IronDomeReactivePresenter>(
            model, std::move(views), c.TryResolve<IronDomeReactivePresenter::AreaFactory>(),
            c.TryResolve<IronDomeReactivePresenter::AreaHandlerFactory>());
    }
};

namespace Generated {
using IronDomeFactory = Quor::MVRP::Installer::ModelKind<IronDomeKind>::Factory;
using IronDomeStorage = Quor::MVRP::Installer::ModelKind<IronDomeKind>::Storage;
using IronDomeReactivePresenterFactory = Quor::MVRP::Installer::ModelKind<IronDomeKind>::PresenterFactory;
// Binds the domes' factory, presenter factory and saved storage.
using IronDomeInstallerBase = Quor::MVRP::Installer::ModelKind<IronDomeKind>::Installer;
}  // namespace Generated

}  // namespace Quorvel::Superweapons::IronDome

// Instantiated once, in IronDomeModel.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Superweapons::IronDome::IronDomeKind);
