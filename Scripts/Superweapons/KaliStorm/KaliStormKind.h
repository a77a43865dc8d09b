/*
 * Describes to the installer templates how a storm's model and presenter are made. MakeModel takes
 * the zone from the creator and the reference factory from the container; MakePresenter then
 * receives that model and finds it a source of views. The aliases below name the resulting
 * factories and storage.
 */
#pragma once

#include <memory>

#include "Superweapons/KaliStorm/KaliStormModel.h"
#include "Superweapons/KaliStorm/KaliStormReactivePresenter.h"
#include "Superweapons/KaliStorm/KaliStormViews.h"
#include "di/Container.h"
#include "mvrp/Installer/ModelKind.h"

namespace Quorvel::Superweapons::KaliStorm {

// Created with its zone.
struct KaliStormKind
    : Quor::MVRP::Installer::ModelKindDefinition<IKaliStorm, KaliStormModel, KaliStormReactivePresenter,
                                                 std::shared_ptr<Rockets::AreaOfEffect::IAreaOfEffect>> {
    // The zone is the one creation argument; its type must match the last one in the base's list.
    static std::shared_ptr<KaliStormModel> MakeModel(
        Quor::DI::Container& c, int id, std::shared_ptr<Rockets::AreaOfEffect::IAreaOfEffect> aoe) {
        return std::make_shared<KaliStormModel>(id, std::move(aoe),
                                                c.TryResolve<KaliStormModel::AreaReferences>());
    }
    static std::shared_ptr<KaliStormReactivePresenter> MakePresenter(
        Quor::DI::Container& c, const std::shared_ptr<KaliStormModel>& model) {
        // Held as the interface so that either source fits. A bound interface wins over the pooled
        // factory, and if neither is there the presenter gets null and shows nothing.
        std::shared_ptr<IKaliStormViewFactory> views = c.TryResolve<IKaliStormViewFactory>();
        if (!views) {
            views = c.TryResolve<KaliStormViewFactory>();
        }
        return std::make_shared<KaliStormReactivePresenter>(
            model, std::move(views), c.TryResolve<GameActions::IActionCallbacksInput>());
    }
};

namespace Generated {
using KaliStormFactory = Quor::MVRP::Installer::ModelKind<KaliStormKind>::Factory;
using KaliStormStorage = Quor::MVRP::Installer::ModelKind<KaliStormKind>::Storage;
using KaliStormReactivePresenterFactory = Quor::MVRP::Installer::ModelKind<KaliStormKind>::PresenterFactory;
// Binds the storms' factory, presenter factory and saved storage.
using KaliStormInstallerBase = Quor::MVRP::Installer::ModelKind<KaliStormKind>::Installer;
}  // namespace Generated

}  // namespace Quorvel::Superweapons::KaliStorm

// Instantiated once, in KaliStormModel.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Superweapons::KaliStorm::KaliStormKind);
