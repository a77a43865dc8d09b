#pragma once

#include <functional>
#include <memory>

#include "GameActions/IGameAction.h"

namespace Quorvel::GameActions {

// One-shot callbacks at progress thresholds of an action.
class IActionCallbacksInput {
public:
    virtual ~IActionCallbacksInput() = default;
    // Fires once, in the game-time update in which the action's progress is at or above
    // `progress` (lowest threshold first, callbacks at one threshold in the order they were
    // registered); a threshold already passed fires at the next update. Callbacks on a
    // composite parent never fire: register on its child.
    virtual void AddCallback(const IGameAction& target, float progress, std::function<void()> callback) = 0;
};

}  // namespace Quorvel::GameActions
