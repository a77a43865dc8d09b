#pragma once

#include <functional>
#include <vector>

#include "GameActions/GameActionState.h"
#include "GameActions/IGameAction.h"
#include "GameActions/IGameActionView.h"
#include "reactive/Subscription.h"

namespace Quorvel::GameActions {

struct GameActionExtensions {
    using StateHandler = std::function<void(IGameAction&)>;

    // Calls `onNext` each time the action's state takes `state`, and at once when it has it.
    static Quor::Reactive::Subscription SubscribeToState(IGameAction& action, GameActionState state,
                                                         StateHandler onNext);
    // The same for any of `states`.
    static Quor::Reactive::Subscription SubscribeToState(IGameAction& action,
                                                         std::vector<GameActionState> states,
                                                         StateHandler onNext);
    static Quor::Reactive::Subscription SubscribeToStateCompleted(IGameAction& action, StateHandler onNext);

    // Started, Completed and Cancelled reach the view; Paused does not. Any other value
    // throws std::out_of_range.
    static void ReactToStateChange(IGameActionView& view, GameActionState state);
};

}  // namespace Quorvel::GameActions
