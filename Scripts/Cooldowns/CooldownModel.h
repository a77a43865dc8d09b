#pragma once

#include <memory>

#include "Cooldowns/ICooldown.h"
#include "Serialization/PropertySerializationFactory.h"
#include "mvrp/Model/SingleModelProperty.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Cooldowns {

// Disposing the held action disposes the holder, and disposing the holder disposes the
// action it holds at that moment. Saved: "Action", as the action's id.
class CooldownModel final : public Quor::MVRP::Serialization::SerializableModel<CooldownModel, ICooldown> {
public:
    using ReferenceFactory = Serialization::IPropertySerializationFactory<GameActions::IGameAction>;

    explicit CooldownModel(int id = 0, std::shared_ptr<GameActions::IGameAction> action = nullptr,
                           const std::shared_ptr<ReferenceFactory>& references = nullptr);

    std::shared_ptr<GameActions::IGameAction> Action() const override { return _action.Value(); }
    void SetAction(std::shared_ptr<GameActions::IGameAction> action) { _action.SetValue(std::move(action)); }

    Quor::MVRP::Model::SingleModelProperty<GameActions::IGameAction> _action;
};

}  // namespace Quorvel::Cooldowns
