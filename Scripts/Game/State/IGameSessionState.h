#pragma once

#include "Game/State/GameSessionStateType.h"
#include "reactive/Fwd.h"

namespace Quorvel::Game::State {

// One interaction state of a match. A state asks for a transition by raising
// TransitionRequested; only the game-session controller listens, and only to the current state.
class IGameSessionState {
public:
    virtual ~IGameSessionState() = default;
    virtual GameSessionStateType Type() const = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual Quor::Reactive::Event<GameSessionStateType>& TransitionRequested() = 0;
};

}  // namespace Quorvel::Game::State
