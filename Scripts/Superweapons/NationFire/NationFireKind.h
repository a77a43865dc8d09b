/*
 * Describes to the installer templates how a nation's fire is made and shown. A creator supplies
 * the nation, and MakeModel adds the reference factories from the container. MakePresenter is only
 * declared here; its body lies with the installer, beside the random source it uses.
 */
#pragma once

#include <memory>

#include "Superweapons/NationFire/NationFireModel.h"
#include "Superweapons/NationFire/NationFireReactivePresenter.h"
#include "mvrp/Installer/ModelKind.h"

namespace Quorvel::Superweapons::NationFire {

// The nation is the one creation argument. The burning action is not among them: a new fire gets
// it afterwards through SetBurningAction.
struct NationFireKind
    : Quor::MVRP::Installer::ModelKindDefinition<INationFire, NationFireModel, NationFireReactivePresenter,
                                                 std::shared_ptr<Nations::INation>> {
    static std::shared_ptr<NationFireModel> MakeModel(Quor::DI::Container& c, int id,
                                                      std::shared_ptr<Nations::INation> nation) {
        // The action references come before the nation references, in the order the model's
        // constructor takes them. TryResolve passes null for a factory that is not bound.
        return std::make_shared<NationFireModel>(id, std::move(nation),
                                                 c.TryResolve<NationFireModel::ActionReferences>(),
                                                 c.TryResolve<NationFireModel::NationReferences>());
    }
    static std::shared_ptr<NationFireReactivePresenter> MakePresenter(
        Quor::DI::Container& c, const std::shared_ptr<NationFireModel>& model);
};

namespace Generated {
using NationFireFactory = Quor::MVRP::Installer::ModelKind<NationFireKind>::Factory;
using NationFireStorage = Quor::MVRP::Installer::ModelKind<NationFireKind>::Storage;
using NationFireReactivePresenterFactory = Quor::MVRP::Installer::ModelKind<NationFireKind>::PresenterFactory;
// Binds the fires' factory, presenter factory and saved storage.
using NationFireInstallerBase = Quor::MVRP::Installer::ModelKind<NationFireKind>::Installer;
}  // namespace Generated

}  // namespace Quorvel::Superweapons::NationFire

// Instantiated once, in NationFireModel.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Superweapons::NationFire::NationFireKind);
