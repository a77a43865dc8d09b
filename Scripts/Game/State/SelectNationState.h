#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Bots/IBotOverrides.h"
#include "Game/Match/IGameSession.h"
#include "Game/Session/ISession.h"
#include "Game/State/IGameSessionState.h"
#include "Globe/IGlobeInfo.h"
#include "GlobeInput/IGlobeInputData.h"
#include "GlobeInput/IInput.h"
#include "GlobeInput/InputSignal.h"
#include "GlobeInput/UIOptionConstraint.h"
#include "Hotkeys/IMultiselectReporter.h"
#include "Nations/INation.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/Event.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::Game::State {

// The storages and the tap and UI inputs an interaction state reads.
struct StateServices {
    using TapInput = GlobeInput::IInput<GlobeInput::PositionConstraintData, GlobeInput::InputSignal>;
    using OptionInput = GlobeInput::IInput<GlobeInput::UIOptionConstraint, std::string>;
    // The press-and-hold input of the targeting states.
    using HoldInput = GlobeInput::IInput<GlobeInput::AttackInputData, GlobeInput::InputSignal>;
    using MatchStorage = Quor::MVRP::Storage::ISingletonStorage<Session::IGameSession>;
    using SessionStorage = Quor::MVRP::Storage::ISingletonStorage<Session::ISession>;

    // The catalogue id of the local superpower (the one the match description selected), or
    // none before a match is described.
    static std::optional<int> LocalSuperpowerId(const SessionStorage& sessions);
};

// The base of Idle and UIOpen: picking nations with taps and select-all.
class SelectNationState : public IGameSessionState, public Quor::Reactive::IDisposable {
public:
    using TapInput = StateServices::TapInput;
    using OptionInput = StateServices::OptionInput;
    using MatchStorage = StateServices::MatchStorage;
    using SessionStorage = StateServices::SessionStorage;

    SelectNationState(std::shared_ptr<TapInput> input, std::shared_ptr<OptionInput> uiInput,
                      std::shared_ptr<Hotkeys::IMultiselectReporter> multiselect,
                      std::shared_ptr<const Globe::IGlobeInfo> globe,
                      std::shared_ptr<MatchStorage> gameSessionStorage,
                      std::shared_ptr<SessionStorage> sessionStorage,
                      std::shared_ptr<Nations::INationsController> nationsController);
    ~SelectNationState() override;
    SelectNationState(const SelectNationState&) = delete;
    SelectNationState& operator=(const SelectNationState&) = delete;

    // Set after construction; without it no override is on.
    void SetBotOverrides(std::shared_ptr<Bots::IBotOverrides> botOverrides) {
        botOverrides_ = std::move(botOverrides);
    }

    Quor::Reactive::Event<GameSessionStateType>& TransitionRequested() override {
        return transitionRequested_;
    }
    void Dispose() override;
    void Enter() override;
    void Exit() override;

    // Follows the multi-select keys, also while the state is not current.
    bool CanMultiselect() const { return canMultiselect_; }

protected:
    virtual void ServeCountrySelection(Session::IGameSession& session,
                                       const std::shared_ptr<Nations::INation>& selectedNation);
    virtual void OnMultiselectChangedImpl(bool multiselectKeyPressed) { (void)multiselectKeyPressed; }
    virtual void OnFailed() = 0;

    // The tap input's pass callback: an idle nation the player may command is served, anything
    // else fails.
    void OnPassed(const GlobeInput::InputSignal& signal);
    void NotifyTransitionRequested(GameSessionStateType type) { transitionRequested_.Raise(type); }
    // The match model, or null before it exists.
    std::shared_ptr<Session::IGameSession> Match() const { return gameSessionStorage_->Value(); }

    const std::shared_ptr<TapInput>& Input() const { return input_; }
    const std::shared_ptr<OptionInput>& UIInput() const { return uiInput_; }

private:
    void OnMultiselectChanged(bool pressed);
    void OnSelectAllRequested();

    std::shared_ptr<TapInput> input_;
    std::shared_ptr<OptionInput> uiInput_;
    std::shared_ptr<Hotkeys::IMultiselectReporter> multiselect_;
    std::shared_ptr<const Globe::IGlobeInfo> globe_;
    std::shared_ptr<MatchStorage> gameSessionStorage_;
    std::shared_ptr<SessionStorage> sessionStorage_;
    std::shared_ptr<Nations::INationsController> nationsController_;
    std::shared_ptr<Bots::IBotOverrides> botOverrides_;
    bool canMultiselect_ = false;
    Quor::Reactive::Event<GameSessionStateType> transitionRequested_;
    Quor::Reactive::Subscription multiselectChanged_;
    Quor::Reactive::Subscription selectAll_;
};

}  // namespace Quorvel::Game::State
