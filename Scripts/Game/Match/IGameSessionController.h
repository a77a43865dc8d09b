#pragma once

#include <memory>

#include "Game/Match/IPlayer.h"
#include "Game/State/IGameSessionState.h"
#include "Rockets/WeaponType.h"
#include "reactive/Observable.h"

namespace Quorvel::Game::Session {

// Owns the interaction state machine of a match and its players.
class IGameSessionController {
public:
    virtual ~IGameSessionController() = default;
    // Appends the player and makes it the local one.
    virtual void AddLocalPlayer(std::shared_ptr<IPlayer> player) = 0;
    virtual void AddRemotePlayer(std::shared_ptr<IPlayer> player) = 0;
    virtual void TransitionToState(State::GameSessionStateType target) = 0;
    // Arms the superweapon in the match model, then enters the state in which it is aimed.
    virtual void TransitionToSuperweaponState(Rockets::WeaponType weapon) = 0;
    // The current state; empty between the exit of one state and the entry of the next.
    virtual const std::shared_ptr<State::IGameSessionState>& CurrentState() const = 0;
    // The current state now and at every change.
    virtual Quor::Reactive::IObservable<std::shared_ptr<State::IGameSessionState>>& ObserveCurrentState() = 0;
};

}  // namespace Quorvel::Game::Session
