/*
 * Filters an action's State property so that a handler runs for chosen states, and turns a state
 * into a call on a view. The subscribing functions give the subscription back to the caller and
 * pass the handler the action itself, not the state. The view dispatch stands apart: it subscribes
 * to nothing and makes at most one view call.
 */
#include "GameActions/GameActionExtensions.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Quorvel::GameActions {

Quor::Reactive::Subscription GameActionExtensions::SubscribeToState(IGameAction& action,
                                                                    GameActionState state,
                                                                    StateHandler onNext) {
    // The observer lives in the action's own property, so it never outlives the action.
    IGameAction* target = &action;
    return action.GetProperty<GameActionState>("State").Subscribe(
        [target, state, onNext = std::move(onNext)](const GameActionState& value) {
            if (value == state) {
                onNext(*target);
            }
        });
}

// The list is moved into the observer, so it needs nothing from the caller afterwards. An empty
// list matches no state, and a state listed twice still calls the handler once per notification.
Quor::Reactive::Subscription GameActionExtensions::SubscribeToState(IGameAction& action,
                                                                    std::vector<GameActionState> states,
                                                                    StateHandler onNext) {
    IGameAction* target = &action;
    return action.GetProperty<GameActionState>("State").Subscribe(
        [target, states = std::move(states), onNext = std::move(onNext)](const GameActionState& value) {
            if (std::find(states.begin(), states.end(), value) != states.end()) {
                onNext(*target);
            }
        });
}

Quor::Reactive::Subscription GameActionExtensions::SubscribeToStateCompleted(IGameAction& action,
                                                                             StateHandler onNext) {
    return SubscribeToState(action, GameActionState::Completed, std::move(onNext));
}

void GameActionExtensions::ReactToStateChange(IGameActionView& view, GameActionState state) {
    // There is no default label, so a number outside the enum, such as 7, falls through to the
    // throw below.
    switch (state) {
        case GameActionState::Started:
            view.OnStarted();
            return;
        case GameActionState::Completed:
            view.OnCompleted();
            return;
        case GameActionState::Cancelled:
            view.OnInterrupted();
            return;
        // Listed so that a pause returns quietly; without this case it would reach the throw.
        case GameActionState::Paused:
            return;
    }
    throw std::out_of_range("state: " + std::to_string(static_cast<int>(state)) +
                            " is not a game action state");
}

}  // namespace Quorvel::GameActions
