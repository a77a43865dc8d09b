/*
 * Runs the radial menu over the selected nations and turns the player's next input into a command
 * or a change of state. Enter waits for a menu option and a tap on a country at once, slows time
 * and marks the selection; Exit undoes this. A tap edits the selection, which may leave and
 * re-enter the state in place. An option either moves on to another pending state or runs a
 * command on the selected nations and returns to Idle. The current_ flag ties these paths together
 * by telling whether there is anything to undo.
 */
#include "Game/State/GameSessionUIOpenState.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "GlobeInput/RadialUIOption.h"
#include "Hotkeys/ConfigurableCommand.h"

namespace Quorvel::Game::State {

using GlobeInput::RadialUIOption;
using Hotkeys::HotkeyAction;
using Hotkeys::HotkeyGroup;

// The first seven arguments go to the base class, the last four stay here. The menu, the tutorial
// trigger and the hotkey monitor may be null; the time manipulation must not be.
GameSessionUIOpenState::GameSessionUIOpenState(
    std::shared_ptr<TapInput> input, std::shared_ptr<OptionInput> uiInput,
    std::shared_ptr<Hotkeys::IMultiselectReporter> multiselect,
    std::shared_ptr<const Globe::IGlobeInfo> globe, std::shared_ptr<MatchStorage> gameSessionStorage,
    std::shared_ptr<SessionStorage> sessionStorage,
    std::shared_ptr<Nations::INationsController> nationsController,
    std::shared_ptr<GlobeInput::IRadialMenu> radialMenu,
    std::shared_ptr<TimeManipulation::ITimeManipulationService> timeManipulation,
    std::shared_ptr<Tutorial::ITutorialTrigger> tutorialTrigger,
    std::shared_ptr<Hotkeys::IHotkeyMonitor> hotkeyMonitor)
    : SelectNationState(std::move(input), std::move(uiInput), std::move(multiselect), std::move(globe),
                        std::move(gameSessionStorage), std::move(sessionStorage),
                        std::move(nationsController)),
      radialMenu_(std::move(radialMenu)),
      timeManipulation_(std::move(timeManipulation)),
      tutorialTrigger_(std::move(tutorialTrigger)),
      hotkeyMonitor_(std::move(hotkeyMonitor)) {}

namespace {

// Touches the nations selected at the moment of the call, so the order of this call and a change
// of the selection matters. Null nations and nations without a country are skipped.
void MarkSelection(Session::IGameSession* match, bool isSelected) {
    if (!match) {
        return;
    }
    for (const auto& nation : match->SelectedNations()) {
        if (auto country = nation ? nation->Country() : nullptr) {
            country->SetIsSelected(isSelected);
        }
    }
}

}  // namespace

void GameSessionUIOpenState::Enter() {
    SelectNationState::Enter();
    current_ = true;
    UIInput()->ExpectInput(
        GlobeInput::UIOptionConstraint::RadialUIOption,
        [this](const std::string& option) { OnOptionPassed(option); }, [this] { OnFailed(); });
    Input()->ExpectInput(
        GlobeInput::ExpectedPositionConstraint::Country,
        [this](const GlobeInput::InputSignal& signal) { OnPassed(signal); }, [this] { OnFailed(); });
    // During multi-selection the menu stays hidden, and OnMultiselectChangedImpl shows it once the
    // key is released.
    if (!CanMultiselect()) {
        SetMenuVisibility(true);
    }
    timeManipulation_->SlowDown();
    MarkSelection(Match().get(), true);
    if (hotkeyMonitor_) {
        // The command captures this, so Exit must unregister it or the monitor would keep a
        // callback into a state that has been left.
        hotkeyMonitor_->RegisterCommand(
            HotkeyAction::Deselect, HotkeyGroup::Game,
            std::make_shared<Hotkeys::ConfigurableCommand>([this] { ExitToIdle(); }));
    }
}

void GameSessionUIOpenState::Exit() {
    if (!current_) {
        return;
    }
    // Cleared before the teardown, so a multi-select change arriving during the steps below cannot
    // show the menu again.
    current_ = false;
    SelectNationState::Exit();
    SetMenuVisibility(false);
    MarkSelection(Match().get(), false);
    UIInput()->DropExpectation();
    Input()->DropExpectation();
    timeManipulation_->Reset();
    if (hotkeyMonitor_) {
        hotkeyMonitor_->UnregisterCommand(HotkeyAction::Deselect, HotkeyGroup::Game);
    }
}

void GameSessionUIOpenState::ServeCountrySelection(Session::IGameSession& session,
                                                   const std::shared_ptr<Nations::INation>& selectedNation) {
    auto& selection = session.SelectedNations();
    // Without multi-selection, tapping B with {A} selected gives {B}, and tapping A with {A, B}
    // selected gives {A}. With it, tapping B with {A} selected gives {A, B}. Tapping the sole
    // selected nation skips this branch and is handled as a removal below.
    if (!selection.Contains(selectedNation) || (!CanMultiselect() && selection.Count() > 1)) {
        if (!CanMultiselect()) {
            selection.Clear();
        }
        // Leaving and re-entering renews both input expectations, and adding the nation before
        // Enter lets it be marked with the rest.
        Exit();
        selection.Add(selectedNation);
        Enter();
        return;
    }
    // Must be read before the removal changes the list. The list cannot be empty here, since it
    // contains the tapped nation.
    const bool wasLast = selection.Items().back() == selectedNation;
    selection.Remove(selectedNation);
    if (selection.Empty()) {
        NotifyTransitionRequested(GameSessionStateType::Idle);
    } else if (wasLast) {
        // Only removing the last entry restarts the state: from {A, B}, removing B re-enters with
        // {A}, while removing A leaves the state running as it is.
        Exit();
        Enter();
    }
}

void GameSessionUIOpenState::OnMultiselectChangedImpl(bool multiselectKeyPressed) {
    // Only the open menu follows the keys: outside this state there is no menu to show.
    if (current_) {
        SetMenuVisibility(!multiselectKeyPressed);
    }
}

void GameSessionUIOpenState::SetMenuVisibility(bool isVisible) {
    if (radialMenu_) {
        radialMenu_->SetVisibility(isVisible);
    }
}

// Idle is requested even when the match is already gone; only the clearing needs one.
void GameSessionUIOpenState::OnFailed() {
    if (auto match = Match()) {
        match->SelectedNations().Clear();
    }
    NotifyTransitionRequested(GameSessionStateType::Idle);
}

// Exit runs before the request, and a further Exit during the transition returns at once because
// current_ is already false.
void GameSessionUIOpenState::ExitToIdle() {
    Exit();
    NotifyTransitionRequested(GameSessionStateType::Idle);
}

template <class TakeAndRun>
bool GameSessionUIOpenState::TryOnSelection(const TakeAndRun& takeAndRun) {
    auto match = Match();
    if (!match) {
        return false;
    }
    // A command may change the selection; the nations asked are those selected now.
    const std::vector<std::shared_ptr<Nations::INation>> nations = match->SelectedNations().Items();
    bool ran = false;
    // There is no early stop: if only the second of three nations can act, the third is still
    // asked and the result is true.
    for (const auto& nation : nations) {
        if (nation && takeAndRun(*nation)) {
            ran = true;
        }
    }
    return ran;
}

// The options fall into two groups. Attack, Expand and Research request their pending state and
// return at once, without running a command here. The build options, Deconstruct and Defend act on
// the selected nations now and go on to Idle. Any other text throws std::out_of_range.
void GameSessionUIOpenState::OnOptionPassed(const std::string& option) {
    if (radialMenu_ && (option == RadialUIOption::Attack || option == RadialUIOption::Expand)) {
        radialMenu_->LockRings();
    }
    SetMenuVisibility(false);
    // One choice ends the wait for a tap, so a later tap on a country cannot edit the selection
    // while the option is carried out.
    Input()->DropExpectation();

    // Shared by the three build options. A nation without a build command, or whose command
    // refuses this weapon type, counts as unable and is passed over.
    const auto build = [this](Rockets::WeaponType type) {
        return TryOnSelection([type](Nations::INation& nation) {
            auto command = nation.BuildCommand();
            if (!command || !command->CanExecute(type)) {
                return false;
            }
            command->Execute(type);
            return true;
        });
    };
    bool ran = true;
    if (option == RadialUIOption::Attack) {
        NotifyTransitionRequested(GameSessionStateType::AttackPending);
        return;
    }
    if (option == RadialUIOption::Expand) {
        NotifyTransitionRequested(GameSessionStateType::ExpandPending);
        return;
    }
    if (option == RadialUIOption::Research) {
        NotifyTransitionRequested(GameSessionStateType::ResearchPending);
        return;
    }
    if (option == RadialUIOption::BuildCruise) {
        ran = build(Rockets::WeaponType::Cruise);
    } else if (option == RadialUIOption::BuildIRBM) {
        ran = build(Rockets::WeaponType::IRBM);
    } else if (option == RadialUIOption::BuildICBM) {
        ran = build(Rockets::WeaponType::ICBM);
    } else if (option == RadialUIOption::Deconstruct) {
        ran = TryOnSelection([this](Nations::INation& nation) {
            auto command = nation.DeconstructCommand();
            if (!command || !command->CanExecute()) {
                return false;
            }
            // Triggered after the CanExecute check, so a nation that cannot be deconstructed does
            // not start the tutorial step. It runs per nation: two that can act trigger it twice.
            if (tutorialTrigger_) {
                tutorialTrigger_->TriggerTutorialSequence(Tutorial::TutorialStepId::Debuild);
            }
            command->Execute();
            return true;
        });
    } else if (option == RadialUIOption::Defend) {
        ran = TryOnSelection([](Nations::INation& nation) {
            auto command = nation.QuickDefendCommand();
            if (!command || !command->CanExecute()) {
                return false;
            }
            command->Execute();
            return true;
        });
    } else {
        throw std::out_of_range(option);
    }
    if (!ran) {
        OnFailed();
    }
    NotifyTransitionRequested(GameSessionStateType::Idle);
}

}  // namespace Quorvel::Game::State
