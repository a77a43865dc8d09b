#pragma once

#include "Game/State/SelectNationState.h"

namespace Quorvel::Game::State {

// Nothing selected; waits for a tap on an own idle nation or select-all.
class GameSessionIdleState final : public SelectNationState {
public:
    using SelectNationState::SelectNationState;

    GameSessionStateType Type() const override { return GameSessionStateType::Idle; }
    void Enter() override;
    void Exit() override;

protected:
    // A tap on nothing or on a nation the player may not command: wait for the next one.
    void OnFailed() override;
};

}  // namespace Quorvel::Game::State
