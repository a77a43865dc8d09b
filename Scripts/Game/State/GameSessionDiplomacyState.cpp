/*
 * Keeps the diplomacy window open for the length of the visit, and leaves for Idle when the UI
 * expectation fails. That expectation is armed even without a UI manager, so the state can still
 * end.
 */
#include "Game/State/GameSessionDiplomacyState.h"

namespace Quorvel::Game::State {

namespace {
constexpr const char* DIPLOMACY_WINDOW = "Diplomacy";
constexpr const char* TUTORIAL_WINDOW_NAME = "Tutorial";
}  // namespace

void GameSessionDiplomacyState::Enter() {
    if (uiManager_) {
        uiManager_->OpenWindow(DIPLOMACY_WINDOW, nullptr);
    }
    input_->ExpectInput(GlobeInput::UIOptionConstraint::Nothing, nullptr,
                        [this] { transitionRequested_.Raise(GameSessionStateType::Idle); });
}

void GameSessionDiplomacyState::Exit() {
    if (uiManager_) {
        uiManager_->CloseWindow(TUTORIAL_WINDOW_NAME);
        uiManager_->CloseWindow(DIPLOMACY_WINDOW);
    }
    input_->DropExpectation();
}

}  // namespace Quorvel::Game::State
