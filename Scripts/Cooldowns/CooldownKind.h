/*
 * Describes to the model-kind templates how a cooldown holder is built, and names the factory,
 * storage, presenter factory and installer types that follow from it. CooldownsInstaller installs
 * the resulting base installer. Cooldowns use an empty presenter, so the kind supplies only
 * MakeModel.
 */
#pragma once

#include <memory>

#include "Cooldowns/CooldownModel.h"
#include "Cooldowns/ICooldown.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Presenter/ReactivePresenter.h"

namespace Quorvel::Cooldowns {

using CooldownReactivePresenter = Quor::MVRP::Presenter::EmptyReactivePresenter<CooldownModel>;

struct CooldownKind
    : Quor::MVRP::Installer::ModelKindDefinition<ICooldown, CooldownModel, CooldownReactivePresenter,
                                                 std::shared_ptr<GameActions::IGameAction>> {
    // The parameter after the id matches the last template argument of the kind, so changing what
    // a caller passes means changing both. The action is moved into the model, while the reference
    // factory comes from the container on each call.
    static std::shared_ptr<CooldownModel> MakeModel(Quor::DI::Container& c, int id,
                                                    std::shared_ptr<GameActions::IGameAction> action) {
        return std::make_shared<CooldownModel>(id, std::move(action),
                                               c.Resolve<CooldownModel::ReferenceFactory>());
    }
};

namespace Generated {
using CooldownFactory = Quor::MVRP::Installer::ModelKind<CooldownKind>::Factory;
using CooldownStorage = Quor::MVRP::Installer::ModelKind<CooldownKind>::Storage;
using CooldownReactivePresenterFactory = Quor::MVRP::Installer::ModelKind<CooldownKind>::PresenterFactory;
using CooldownInstallerBase = Quor::MVRP::Installer::ModelKind<CooldownKind>::Installer;
}  // namespace Generated

}  // namespace Quorvel::Cooldowns

// Instantiated once, in CooldownsInstaller.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Cooldowns::CooldownKind);
