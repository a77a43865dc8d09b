/*
 * Declares the state that holds the match slowed while the player picks a research. Its services
 * are passed in as one bundle and used only between Enter and Exit, which must be called in pairs.
 * Results leave through TransitionRequested.
 */
#pragma once

#include <memory>

#include "Game/State/SelectNationState.h"
#include "Game/TimeManipulation/ITimeManipulationService.h"
#include "Tutorial/ITutorialTrigger.h"
#include "UiSystem/IWindowVisibilityManager.h"
#include "reactive/Event.h"
#include "reactive/Subscription.h"

namespace Quorvel::Game::State {

// The research window is open, with the match slowed, until a research starts (Idle) or the
// window is left otherwise (UIOpen).
class GameSessionSelectResearchState final : public IGameSessionState {
public:
    struct Services {
        std::shared_ptr<StateServices::TapInput> Input;
        std::shared_ptr<StateServices::OptionInput> UIInput;
        std::shared_ptr<StateServices::MatchStorage> SessionStorage;
        // Optional, as the trigger.
        std::shared_ptr<UiSystem::IWindowVisibilityManager> UiManager;
        std::shared_ptr<Tutorial::ITutorialTrigger> Trigger;
        // Required, unlike the UI manager and the trigger: Enter and Exit call it without a null
        // test.
        std::shared_ptr<TimeManipulation::ITimeManipulationService> TimeManipulation;
    };

    explicit GameSessionSelectResearchState(Services services) : s_(std::move(services)) {}

    GameSessionStateType Type() const override { return GameSessionStateType::ResearchPending; }
    void Enter() override;
    void Exit() override;
    Quor::Reactive::Event<GameSessionStateType>& TransitionRequested() override {
        return transitionRequested_;
    }

private:
    void Request(GameSessionStateType type) { transitionRequested_.Raise(type); }

    Services s_;
    // Set in Enter only when there is a match, and disposed in Exit so that later selection
    // changes no longer raise requests from here.
    Quor::Reactive::Subscription selectedNationsSubscription_;
    Quor::Reactive::Event<GameSessionStateType> transitionRequested_;
};

}  // namespace Quorvel::Game::State
