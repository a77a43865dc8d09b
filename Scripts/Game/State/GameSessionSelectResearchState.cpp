/*
 * Shows the research window over a slowed match and waits for a research name from the UI.
 * Choosing one, or losing the whole selection, requests Idle, while a failed expectation requests
 * UIOpen. Exit undoes what Enter did: inputs, windows, subscription and time.
 */
#include "Game/State/GameSessionSelectResearchState.h"

namespace Quorvel::Game::State {

namespace {
constexpr const char* RESEARCH_WINDOW = "Research";
constexpr const char* TUTORIAL_WINDOW = "Tutorial";
}  // namespace

void GameSessionSelectResearchState::Enter() {
    // A tap on the globe does nothing here and disarms the tap input.
    s_.Input->ExpectInput(GlobeInput::ExpectedPositionConstraint::Nowhere, nullptr, nullptr);
    s_.UIInput->ExpectInput(
        GlobeInput::UIOptionConstraint::ResearchName,
        [this](const std::string&) { Request(GameSessionStateType::Idle); },
        [this] { Request(GameSessionStateType::UIOpen); });
    if (s_.UiManager) {
        s_.UiManager->OpenWindow(RESEARCH_WINDOW, nullptr);
    }
    if (const auto match = s_.SessionStorage->Value()) {
        selectedNationsSubscription_ =
            match->SelectedNations().ObserveCountChanged().Subscribe([this](int count) {
                // Only an emptied selection ends the visit; going from three nations to two leaves
                // the window open.
                if (count == 0) {
                    Request(GameSessionStateType::Idle);
                }
            });
    }
    if (s_.Trigger) {
        s_.Trigger->TriggerTutorialSequence(Tutorial::TutorialStepId::Research1);
    }
    s_.TimeManipulation->SlowDown();
}

void GameSessionSelectResearchState::Exit() {
    s_.Input->DropExpectation();
    s_.UIInput->DropExpectation();
    if (s_.UiManager) {
        s_.UiManager->CloseWindow(TUTORIAL_WINDOW);
        s_.UiManager->CloseWindow(RESEARCH_WINDOW);
    }
    selectedNationsSubscription_.Dispose();
    // Pairs with SlowDown in Enter; without it the match would stay slowed after the window
    // closes.
    s_.TimeManipulation->Reset();
}

}  // namespace Quorvel::Game::State
