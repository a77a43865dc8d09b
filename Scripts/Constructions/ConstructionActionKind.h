/*
 * Describes the construction record to the MVRP installer templates, which derive its factory,
 * storage and installer from this one definition. The aliases in Generated are the names the rest
 * of the module uses for them.
 */
#pragma once

#include <memory>

#include "Constructions/ConstructionActionModel.h"
#include "di/Container.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Presenter/ReactivePresenter.h"

namespace Quorvel::Constructions {

using ConstructionActionReactivePresenter =
    Quor::MVRP::Presenter::EmptyReactivePresenter<ConstructionActionModel>;

// The types after the presenter are the creation arguments. Their order must match MakeModel after
// the container and id, and also the controller's RecordFactory, which is resolved by that same
// list.
struct ConstructionActionKind
    : Quor::MVRP::Installer::ModelKindDefinition<IConstructionAction, ConstructionActionModel,
                                                 ConstructionActionReactivePresenter, Rockets::WeaponType,
                                                 std::shared_ptr<Nations::INation>, int,
                                                 std::shared_ptr<GameActions::IGameAction>> {
    // The id arrives separately from the caller's arguments. Both reference factories are fetched
    // with TryResolve, and the model's constructor accepts null for either.
    static std::shared_ptr<ConstructionActionModel> MakeModel(
        Quor::DI::Container& c, int id, Rockets::WeaponType weapon, std::shared_ptr<Nations::INation> nation,
        int amount, std::shared_ptr<GameActions::IGameAction> action) {
        return std::make_shared<ConstructionActionModel>(
            id, weapon, std::move(nation), amount, std::move(action),
            c.TryResolve<ConstructionActionModel::NationReferences>(),
            c.TryResolve<ConstructionActionModel::ActionReferences>());
    }
};

namespace Generated {
using ConstructionActionFactory = Quor::MVRP::Installer::ModelKind<ConstructionActionKind>::Factory;
using ConstructionActionStorage = Quor::MVRP::Installer::ModelKind<ConstructionActionKind>::Storage;
using ConstructionActionInstallerBase = Quor::MVRP::Installer::ModelKind<ConstructionActionKind>::Installer;
}  // namespace Generated

}  // namespace Quorvel::Constructions

// Instantiated once, in ConstructionsInstaller.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Constructions::ConstructionActionKind);
