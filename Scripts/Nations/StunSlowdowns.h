#pragma once

#include <unordered_map>

#include "GameActions/IGameAction.h"
#include "reactive/KeyedSubscriptions.h"

namespace Quorvel::Nations {

// The activities stuns have slowed down: by 1 for each stunned nation working on one (nations
// share a research). Whoever sets the speed of such an action while a stun lasts keeps the
// slow-downs (Adjusted); a stun's end, or its nation leaving, gives back exactly the one it
// took, and only to the action it took it from.
class StunSlowdowns {
public:
    void Slow(GameActions::IGameAction& action) {
        Remember(action);
        action.SetSpeedMultiplier(action.SpeedMultiplier() - 1.0f);
    }
    // Records a slow-down the action's saved speed already carries (a loaded match).
    void Remember(GameActions::IGameAction& action) {
        const int id = action.Id();
        if (IsSlowed(action)) {
            ++counts_[id];
            return;
        }
        counts_[id] = 1;
        slowed_.Renew(id) += action.SubscribeDisposing([this, id](Quor::MVRP::Model::IModel&) {
            counts_.erase(id);
            slowed_.End(id);
        });
    }
    void Restore(GameActions::IGameAction& action) {
        const auto found = counts_.find(action.Id());
        if (found == counts_.end()) {
            return;
        }
        if (--found->second == 0) {
            counts_.erase(found);
            slowed_.End(action.Id());
        }
        action.SetSpeedMultiplier(action.SpeedMultiplier() + 1.0f);
    }
    bool IsSlowed(const GameActions::IGameAction& action) const { return counts_.contains(action.Id()); }
    // The speed to give an action whose base speed is `speed`.
    float Adjusted(const GameActions::IGameAction& action, float speed) const {
        const auto found = counts_.find(action.Id());
        return found != counts_.end() ? speed - static_cast<float>(found->second) : speed;
    }

private:
    std::unordered_map<int, int> counts_;
    Quor::Reactive::KeyedSubscriptions<int> slowed_;
};

}  // namespace Quorvel::Nations
