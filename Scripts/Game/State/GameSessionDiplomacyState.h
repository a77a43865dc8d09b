#pragma once

#include <memory>

#include "Game/State/SelectNationState.h"
#include "UiSystem/IWindowVisibilityManager.h"
#include "reactive/Event.h"

namespace Quorvel::Game::State {

// The diplomacy window is open until its cancel fails the UI expectation; UI buttons do not
// resolve it, since it has no pass callback.
class GameSessionDiplomacyState final : public IGameSessionState {
public:
    // Without a UI manager no window opens.
    GameSessionDiplomacyState(std::shared_ptr<StateServices::OptionInput> input,
                              std::shared_ptr<UiSystem::IWindowVisibilityManager> uiManager)
        : input_(std::move(input)), uiManager_(std::move(uiManager)) {}

    GameSessionStateType Type() const override { return GameSessionStateType::Diplomacy; }
    void Enter() override;
    void Exit() override;
    Quor::Reactive::Event<GameSessionStateType>& TransitionRequested() override {
        return transitionRequested_;
    }

private:
    std::shared_ptr<StateServices::OptionInput> input_;
    std::shared_ptr<UiSystem::IWindowVisibilityManager> uiManager_;
    Quor::Reactive::Event<GameSessionStateType> transitionRequested_;
};

}  // namespace Quorvel::Game::State
