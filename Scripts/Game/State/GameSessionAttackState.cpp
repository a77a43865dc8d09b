/*
 * Runs the part of aiming that targeting states share, between Enter and Exit. Enter hooks up the
 * Deselect key, taps and select-all, and Exit undoes each of them. Input handlers change the
 * match's selection and ask for another state through NotifyTransitionRequested; they do not
 * switch state themselves. The handlers capture this object by raw pointer, so each Enter needs
 * its Exit before the object is destroyed.
 */
#include "Game/State/GameSessionAttackState.h"

#include <utility>

#include "Game/Match/GameSessionExtensions.h"
#include "Globe/TileObject.h"
#include "Hotkeys/ConfigurableCommand.h"
#include "data-management/Generated/Tables.h"

namespace Quorvel::Game::State {

using Hotkeys::HotkeyAction;
using Hotkeys::HotkeyGroup;
using Quor::DataManagement::Generated::Tables;

GameSessionAttackState::GameSessionAttackState(AttackStateServices services,
                                               const Quor::DataManagement::IDataRepositoryReader& data)
    : services_(std::move(services)),
      attackConfirmTime_(data.Read(Tables::INPUT, Tables::Input::Headers::ATTACK_CONFIRM_TIME).GetFloat(0)),
      attackConfirmDistance_(
          data.Read(Tables::INPUT, Tables::Input::Headers::ATTACK_CONFIRM_DISTANCE).GetFloat(0)) {}

// Without a key source this is false, so a tapped nation replaces the selection.
bool GameSessionAttackState::CanMultiselect() const {
    const auto& keys = services_.Keys;
    return keys &&
           (keys->GetKey(Engine::KeyCode::LeftControl) || keys->GetKey(Engine::KeyCode::RightControl));
}

void GameSessionAttackState::Enter() {
    if (services_.HotkeyMonitor) {
        // The command keeps a raw pointer to this state, so Exit has to unregister it under the
        // same action and group.
        services_.HotkeyMonitor->RegisterCommand(HotkeyAction::Deselect, HotkeyGroup::Game,
                                                 std::make_shared<Hotkeys::ConfigurableCommand>([this] {
                                                     NotifyTransitionRequested(GameSessionStateType::Idle);
                                                 }));
    }
    ArmTapInput();
    if (services_.MultiselectReporter) {
        selectAll_ =
            services_.MultiselectReporter->SelectAllRequested().Subscribe([this] { OnSelectAllRequested(); });
    }
    // Runs last, so a derived state starts with the shared input already hooked up.
    EnterImpl();
}

void GameSessionAttackState::ArmTapInput() {
    // A quick tap on nothing fails the expectation; arming it again keeps re-selection and
    // rocket taps alive until the state is left.
    services_.TapInput->ExpectInput(
        GlobeInput::ExpectedPositionConstraint::AnyPhysicalObject,
        [this](const GlobeInput::InputSignal& signal) { OnTapPassed(signal); }, [this] { ArmTapInput(); });
}

void GameSessionAttackState::Exit() {
    if (services_.HotkeyMonitor) {
        services_.HotkeyMonitor->UnregisterCommand(HotkeyAction::Deselect, HotkeyGroup::Game);
    }
    // Drops the pending tap, whose callbacks would otherwise still point to a state that has been
    // left.
    services_.TapInput->DropExpectation();
    selectAll_ = {};
    HideVisuals();
    // The derived state cleans up after the shared input is released and the visuals are hidden.
    ExitImpl();
}

void GameSessionAttackState::HideVisuals() {
    if (services_.AttackIndicator) {
        services_.AttackIndicator->Hide();
    }
    if (services_.TrajectoryRendererCollection) {
        services_.TrajectoryRendererCollection->HideTrajectories();
    }
}

bool GameSessionAttackState::PointerOverOwnNation(const Engine::GameObject* object,
                                                  std::shared_ptr<Nations::INation>& nation) const {
    // Cleared first, so a false result never leaves the caller with an earlier nation.
    nation = nullptr;
    const int countryId = Globe::TileObject::IndexOf(*services_.Globe, object);
    // A negative index means the object is not a tile, which ends the search before any nation is
    // looked up.
    if (countryId < 0) {
        return false;
    }
    auto found = services_.NationsController->GetNationByCountryId(countryId);
    if (found && found->Owner() == StateServices::LocalSuperpowerId(*services_.SessionStorage)) {
        nation = std::move(found);
        return true;
    }
    return false;
}

// Only a tile of the local superpower's own nation is rejected. Objects that are not tiles pass
// too, so a caller that needs a tile must check for one itself.
bool GameSessionAttackState::IsValidAttackTarget(const Engine::GameObject* object) const {
    std::shared_ptr<Nations::INation> nation;
    return !PointerOverOwnNation(object, nation);
}

bool GameSessionAttackState::TryGetRocket(const Engine::GameObject* object,
                                          const Rockets::View::IRocketView*& rocketView) {
    // Climbs from the object towards the root and stops at the nearest rocket view. A hit on a
    // part two levels below the view is found on the third pass. A null object, or a chain without
    // a view, leaves `rocketView` null.
    for (rocketView = nullptr; object; object = object->Parent()) {
        if ((rocketView = object->GetComponent<Rockets::View::IRocketView>())) {
            return true;
        }
    }
    return false;
}

void GameSessionAttackState::OnTapPassed(const GlobeInput::InputSignal& signal) {
    std::shared_ptr<Nations::INation> nation;
    if (!PointerOverOwnNation(signal.Object.get(), nation)) {
        return;
    }
    if (nation->Activity()) {
        NotifyTransitionRequested(GameSessionStateType::Idle);
    } else if (auto match = Match()) {
        // With A selected, tapping B leaves only B, or A and B while Control is held. The clearing
        // must come before the Add below, or the tapped nation would be lost.
        if (!CanMultiselect()) {
            match->SelectedNations().Clear();
        }
        match->SelectedNations().Add(nation);
        NotifyTransitionRequested(GameSessionStateType::UIOpen);
    }
    // Reached after a tap on an own nation whichever branch ran, even when there is no match and
    // so no transition was requested.
    HideVisuals();
}

void GameSessionAttackState::OnSelectAllRequested() {
    if (auto match = Match()) {
        Session::GameSessionExtensions::SelectAllIdleNations(*match);
    }
    // Requested even when there is no match or no idle nation was found, so select-all ends the
    // aiming in those cases too.
    NotifyTransitionRequested(GameSessionStateType::UIOpen);
}

}  // namespace Quorvel::Game::State
