#pragma once

#include <memory>

#include "Cooldowns/ICooldown.h"
#include "mvrp/Model/Model.h"
#include "mvrp/Model/SingleModelProperty.h"

namespace Quorvel::Cooldowns {

// Disposing the held action disposes the holder, and disposing the holder disposes the
// action it holds at that moment.
class CooldownModel final : public Quor::MVRP::Model::Model<CooldownModel, ICooldown> {
public:
    explicit CooldownModel(int id = 0, std::shared_ptr<GameActions::IGameAction> action = nullptr);

    std::shared_ptr<GameActions::IGameAction> Action() const override { return _action.Value(); }
    void SetAction(std::shared_ptr<GameActions::IGameAction> action) { _action.SetValue(std::move(action)); }

    Quor::MVRP::Model::SingleModelProperty<GameActions::IGameAction> _action;
};

}  // namespace Quorvel::Cooldowns
