#pragma once

#include <memory>

#include "Game/State/SelectNationState.h"
#include "Hotkeys/IHotkeyMonitor.h"
#include "Rockets/View/IAttackIndicator.h"
#include "Rockets/View/IRocketView.h"
#include "Trajectories/ITrajectoryRenderer.h"
#include "data-management/IDataRepositoryReader.h"
#include "engine/Input/Input.h"
#include "reactive/Event.h"

namespace Quorvel::Game::State {

// The collaborators every targeting state shares.
struct AttackStateServices {
    std::shared_ptr<StateServices::SessionStorage> SessionStorage;
    // Views may be missing (a match without its views): nothing is drawn then.
    std::shared_ptr<Rockets::View::IAttackIndicator> AttackIndicator;
    std::shared_ptr<StateServices::MatchStorage> GameSessionStorage;
    std::shared_ptr<StateServices::TapInput> TapInput;
    std::shared_ptr<Nations::INationsController> NationsController;
    std::shared_ptr<const Globe::IGlobeInfo> Globe;
    std::shared_ptr<Hotkeys::IMultiselectReporter> MultiselectReporter;
    std::shared_ptr<Hotkeys::IHotkeyMonitor> HotkeyMonitor;
    std::shared_ptr<Trajectories::ITrajectoryRenderer> TrajectoryRendererCollection;
    // The Control keys, which add a re-selected nation to the selection.
    std::shared_ptr<const Engine::Input> Keys;
};

// The base of the states that aim at a point of the globe with the press-and-hold gesture:
// re-selecting own nations by tapping them, select-all, Deselect and the preview visuals.
class GameSessionAttackState : public IGameSessionState {
public:
    // Reads "Attack Confirm Time" and "Attack Confirm Distance" of the " Input" table (0 when
    // either does not parse).
    GameSessionAttackState(AttackStateServices services,
                           const Quor::DataManagement::IDataRepositoryReader& data);
    GameSessionAttackState(const GameSessionAttackState&) = delete;
    GameSessionAttackState& operator=(const GameSessionAttackState&) = delete;

    void Enter() final;
    void Exit() final;
    Quor::Reactive::Event<GameSessionStateType>& TransitionRequested() final { return transitionRequested_; }

    float AttackConfirmTime() const { return attackConfirmTime_; }
    float AttackConfirmDistance() const { return attackConfirmDistance_; }
    // True while the left or the right Control key is held.
    bool CanMultiselect() const;

protected:
    // A quick tap while aiming: an own idle nation is re-selected (added while Control is
    // held), an own busy one ends the aiming; anything else is ignored.
    virtual void OnTapPassed(const GlobeInput::InputSignal& signal);
    // Hides the aim marker and every previewed path.
    virtual void HideVisuals();
    virtual void EnterImpl() = 0;
    virtual void ExitImpl() = 0;

    // True with the nation when the object is a tile of one of the local superpower's nations.
    bool PointerOverOwnNation(const Engine::GameObject* object,
                              std::shared_ptr<Nations::INation>& nation) const;
    bool IsValidAttackTarget(const Engine::GameObject* object) const;
    // The rocket view on the object or on one of its parents.
    static bool TryGetRocket(const Engine::GameObject* object, const Rockets::View::IRocketView*& rocketView);
    void NotifyTransitionRequested(GameSessionStateType type) { transitionRequested_.Raise(type); }
    void SetAttackConfirmTime(float seconds) { attackConfirmTime_ = seconds; }

    std::shared_ptr<Session::IGameSession> Match() const { return services_.GameSessionStorage->Value(); }
    const AttackStateServices& Services() const { return services_; }
    const std::shared_ptr<Rockets::View::IAttackIndicator>& AttackIndicator() const {
        return services_.AttackIndicator;
    }

private:
    void ArmTapInput();
    void OnSelectAllRequested();

    AttackStateServices services_;
    float attackConfirmTime_;
    float attackConfirmDistance_;
    Quor::Reactive::Event<GameSessionStateType> transitionRequested_;
    Quor::Reactive::Subscription selectAll_;
};

}  // namespace Quorvel::Game::State
