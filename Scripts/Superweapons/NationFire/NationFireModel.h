#pragma once

#include <memory>

#include "Serialization/PropertySerializationFactory.h"
#include "Superweapons/NationFire/INationFire.h"
#include "mvrp/Model/SingleModelProperty.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Superweapons::NationFire {

// Disposed with its nation; the burning action clears itself when the engine disposes it.
// Saved, in this order: "BurningAction" (the action's id, -1 for none) and "Nation" (the
// nation's id; a fire of no nation refuses the load).
class NationFireModel final
    : public Quor::MVRP::Serialization::SerializableModel<NationFireModel, INationFire> {
public:
    using ActionReferences = Serialization::IPropertySerializationFactory<GameActions::IGameAction>;
    using NationReferences = Serialization::IPropertySerializationFactory<Nations::INation>;

    explicit NationFireModel(int id = 0, std::shared_ptr<Nations::INation> nation = nullptr,
                             const std::shared_ptr<ActionReferences>& actionReferences = nullptr,
                             const std::shared_ptr<NationReferences>& nationReferences = nullptr);

    std::shared_ptr<Nations::INation> Nation() const override { return _nation.Value(); }
    std::shared_ptr<GameActions::IGameAction> BurningAction() const override {
        return _burningAction.Value();
    }
    void SetBurningAction(std::shared_ptr<GameActions::IGameAction> value) override {
        _burningAction.SetValue(std::move(value));
    }

    Quor::MVRP::Model::SingleModelProperty<GameActions::IGameAction> _burningAction;
    Quor::MVRP::Model::SingleModelProperty<Nations::INation> _nation;
};

}  // namespace Quorvel::Superweapons::NationFire
