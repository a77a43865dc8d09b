#pragma once

#include "GameActions/IGameAction.h"
#include "reactive/KeyedSubscriptions.h"

namespace Quorvel::Nations {

// The activities a stun has slowed down by 1. Whoever sets the speed of such an action
// while the stun lasts keeps the slow-down (Adjusted); the stun's end gives back exactly
// what it took, and only to the action it took it from.
class StunSlowdowns {
public:
    void Slow(GameActions::IGameAction& action) {
        if (Remember(action)) {
            action.SetSpeedMultiplier(action.SpeedMultiplier() - 1.0f);
        }
    }
    // Records an action whose saved speed already carries the slow-down (a loaded match).
    bool Remember(GameActions::IGameAction& action) {
        if (IsSlowed(action)) {
            return false;
        }
        const int id = action.Id();
        slowed_.Renew(id) +=
            action.SubscribeDisposing([this, id](Quor::MVRP::Model::IModel&) { slowed_.End(id); });
        return true;
    }
    void Restore(GameActions::IGameAction& action) {
        if (!IsSlowed(action)) {
            return;
        }
        slowed_.End(action.Id());
        action.SetSpeedMultiplier(action.SpeedMultiplier() + 1.0f);
    }
    bool IsSlowed(const GameActions::IGameAction& action) const { return slowed_.Contains(action.Id()); }
    // The speed to give an action whose base speed is `speed`.
    float Adjusted(const GameActions::IGameAction& action, float speed) const {
        return IsSlowed(action) ? speed - 1.0f : speed;
    }

private:
    Quor::Reactive::KeyedSubscriptions<int> slowed_;
};

}  // namespace Quorvel::Nations
