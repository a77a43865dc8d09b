/*
 * Arms a tap on a country and empties the selection, so each idle period starts with nothing
 * selected. A failed tap runs Exit and then Enter on this same state, which arms the inputs again
 * for the next one.
 */
#include "Game/State/GameSessionIdleState.h"

namespace Quorvel::Game::State {

void GameSessionIdleState::Enter() {
    SelectNationState::Enter();
    Input()->ExpectInput(
        GlobeInput::ExpectedPositionConstraint::Country,
        [this](const GlobeInput::InputSignal& signal) { OnPassed(signal); }, [this] { OnFailed(); });
    UIInput()->ExpectInput(GlobeInput::UIOptionConstraint::Nothing, nullptr, nullptr);
    if (auto match = Match()) {
        match->SelectedNations().Clear();
    }
}

void GameSessionIdleState::Exit() {
    SelectNationState::Exit();
    UIInput()->DropExpectation();
    Input()->DropExpectation();
}

void GameSessionIdleState::OnFailed() {
    Exit();
    Enter();
}

}  // namespace Quorvel::Game::State
