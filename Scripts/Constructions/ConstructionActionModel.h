/*
 * The concrete, saveable record behind IConstructionAction. Its getters read reactive properties,
 * so values restored from a save show through the same interface as those given at creation.
 */
#pragma once

#include <memory>

#include "Constructions/IConstructionAction.h"
#include "Nations/INation.h"
#include "Serialization/PropertySerializationFactory.h"
#include "mvrp/Model/SingleModelProperty.h"
#include "mvrp/Model/SingleProperty.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Constructions {

// Saved entries, in this order: "Weapon", "Amount", "Nation" (the nation's id), "Action"
// (the action's id).
class ConstructionActionModel final
    : public Quor::MVRP::Serialization::SerializableModel<ConstructionActionModel, IConstructionAction> {
public:
    using NationReferences = Serialization::IPropertySerializationFactory<Nations::INation>;
    using ActionReferences = Serialization::IPropertySerializationFactory<GameActions::IGameAction>;

    // With the defaults a record has weapon None, amount 0, and neither nation nor action. Code
    // that reads records must allow for that: the controller ignores a record without an action
    // and finds no silo for one without a nation.
    explicit ConstructionActionModel(int id = 0, Rockets::WeaponType weapon = Rockets::WeaponType::None,
                                     std::shared_ptr<Nations::INation> nation = nullptr, int amount = 0,
                                     std::shared_ptr<GameActions::IGameAction> action = nullptr,
                                     const std::shared_ptr<NationReferences>& nationReferences = nullptr,
                                     const std::shared_ptr<ActionReferences>& actionReferences = nullptr);

    Rockets::WeaponType Weapon() const override { return _weapon.Value(); }
    std::shared_ptr<Nations::INation> Nation() const override { return _nation.Value(); }
    int Amount() const override { return _amount.Value(); }
    std::shared_ptr<GameActions::IGameAction> Action() const override { return _action.Value(); }

    // The constructor registers these four fields by address and under these names, so renaming
    // one means changing its stream name there too.
    Quor::MVRP::Model::SingleProperty<Rockets::WeaponType> _weapon{Rockets::WeaponType::None};
    Quor::MVRP::Model::SingleProperty<int> _amount{0};
    Quor::MVRP::Model::SingleModelProperty<Nations::INation> _nation;
    Quor::MVRP::Model::SingleModelProperty<GameActions::IGameAction> _action;
};

}  // namespace Quorvel::Constructions
