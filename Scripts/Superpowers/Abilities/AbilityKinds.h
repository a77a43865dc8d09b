/*
 * Describes two model kinds, an ability and the ability container of a superpower, and derives
 * their factories, storages, presenter factories and installers from those descriptions. Both are
 * created from a single int beside their own id. MakeModel builds each model with the reference
 * factories found in the container; only the ability container has a presenter with work to do, so
 * only it defines MakePresenter. The two serialization factories at the end give each kind its own
 * named type for saving references.
 */
#pragma once

#include <memory>

#include "Serialization/PropertySerializationFactory.h"
#include "Superpowers/Abilities/AbilityModel.h"
#include "Superpowers/Abilities/SuperpowerAbilitiesModel.h"
#include "Superpowers/Abilities/SuperpowerAbilitiesReactivePresenter.h"
#include "di/Container.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Presenter/ReactivePresenter.h"

namespace Quorvel::Superpowers::Abilities {

using AbilityReactivePresenter = Quor::MVRP::Presenter::EmptyReactivePresenter<AbilityModel>;

// An ability made for an owner (its superpower's id).
struct AbilityKind
    : Quor::MVRP::Installer::ModelKindDefinition<IAbility, AbilityModel, AbilityReactivePresenter, int> {
    // Two ints stand side by side, so swapping them would still compile. With id 7 and owner 3 the
    // model is 7 and belongs to superpower 3.
    static std::shared_ptr<AbilityModel> MakeModel(Quor::DI::Container& c, int id, int owner) {
        return std::make_shared<AbilityModel>(id, owner, c.TryResolve<AbilityModel::ActionReferences>());
    }
};

// The ability container of one superpower (its id).
struct SuperpowerAbilitiesKind
    : Quor::MVRP::Installer::ModelKindDefinition<ISuperpowerAbilities, SuperpowerAbilitiesModel,
                                                 SuperpowerAbilitiesReactivePresenter, int> {
    // The first int is the container's own model id and the second the superpower it serves; the
    // two are separate numbers and need not match.
    static std::shared_ptr<SuperpowerAbilitiesModel> MakeModel(Quor::DI::Container& c, int id,
                                                               int superpowerId) {
        // The container takes reference factories for abilities and for actions, where a single
        // ability takes only the one for actions.
        return std::make_shared<SuperpowerAbilitiesModel>(
            id, superpowerId, c.TryResolve<SuperpowerAbilitiesModel::AbilityReferences>(),
            c.TryResolve<SuperpowerAbilitiesModel::ActionReferences>());
    }
    static std::shared_ptr<SuperpowerAbilitiesReactivePresenter> MakePresenter(
        Quor::DI::Container& c, const std::shared_ptr<SuperpowerAbilitiesModel>& model) {
        // The presenter needs the session storage, the view and the hotkey monitor beside its
        // model, so it is built here by hand. All three are looked up with TryResolve, as optional
        // services.
        return std::make_shared<SuperpowerAbilitiesReactivePresenter>(
            model, c.TryResolve<SuperpowerAbilitiesReactivePresenter::SessionStorage>(),
            c.TryResolve<ISuperpowerAbilitiesView>(), c.TryResolve<Hotkeys::IHotkeyMonitor>());
    }
};

// Saves references to abilities as their model ids.
class AbilityPropertySerializationFactory final
    : public Serialization::PropertySerializationFactory<IAbility> {
public:
    using PropertySerializationFactory::PropertySerializationFactory;
};

// Saves references to ability containers as their model ids.
class SuperpowerAbilitiesPropertySerializationFactory final
    : public Serialization::PropertySerializationFactory<ISuperpowerAbilities> {
public:
    using PropertySerializationFactory::PropertySerializationFactory;
};

namespace Generated {
using AbilityFactory = Quor::MVRP::Installer::ModelKind<AbilityKind>::Factory;
using AbilityStorage = Quor::MVRP::Installer::ModelKind<AbilityKind>::Storage;
using AbilityReactivePresenterFactory = Quor::MVRP::Installer::ModelKind<AbilityKind>::PresenterFactory;
using AbilityInstallerBase = Quor::MVRP::Installer::ModelKind<AbilityKind>::Installer;
using SuperpowerAbilitiesFactory = Quor::MVRP::Installer::ModelKind<SuperpowerAbilitiesKind>::Factory;
using SuperpowerAbilitiesStorage = Quor::MVRP::Installer::ModelKind<SuperpowerAbilitiesKind>::Storage;
using SuperpowerAbilitiesReactivePresenterFactory =
    Quor::MVRP::Installer::ModelKind<SuperpowerAbilitiesKind>::PresenterFactory;
using SuperpowerAbilitiesInstallerBase = Quor::MVRP::Installer::ModelKind<SuperpowerAbilitiesKind>::Installer;
}  // namespace Generated

}  // namespace Quorvel::Superpowers::Abilities

// Instantiated once, in AbilityKinds.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Superpowers::Abilities::AbilityKind);
// Pairs with the second instantiation in the source file; keep the two in step when a kind is
// added or renamed.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Superpowers::Abilities::SuperpowerAbilitiesKind);
