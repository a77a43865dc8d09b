/*
 * Runs one press-and-hold visit for the Dravel strike. EnterImpl arms the hold input; when a hold
 * begins, AttackStart asks the offenders controller to fill possibleAttacks_ and draws a path for
 * each usable entry. A completed hold hands that same collection to PerformDravel, so what is
 * launched is the plan made at the start of the hold, not a new one for the end position.
 * Completed and failed holds both request Idle, and ExitImpl drops both input expectations.
 */
#include "Game/State/GameSessionDravelState.h"

#include <utility>

#include "Superpowers/SuperpowerExtensions.h"
#include "data-management/Generated/Tables.h"

namespace Quorvel::Game::State {

using Quor::DataManagement::Generated::Tables;

GameSessionDravelState::GameSessionDravelState(AttackStateServices base, DravelServices services,
                                               const Quor::DataManagement::IDataRepositoryReader& data)
    : GameSessionAttackState(std::move(base), data), s_(std::move(services)) {
    // The body runs after the base constructor, so this value replaces any confirm time set there,
    // and EnterImpl passes it on to the hold input.
    SetAttackConfirmTime(data.Read(Tables::INPUT, Tables::Input::Headers::DRAVEL_CONFIRM_TIME).GetFloat(0));
}

std::shared_ptr<Superpowers::ISuperpower> GameSessionDravelState::LocalSuperpower() const {
    // The id may be missing, for which the result is null; callers that need a superpower have to
    // test it, as EnterImpl does.
    const auto id = StateServices::LocalSuperpowerId(*Services().SessionStorage);
    return id ? Superpowers::SuperpowerExtensions::Find(*s_.SuperpowersStorage, *id) : nullptr;
}

void GameSessionDravelState::EnterImpl() {
    // A plan belongs to the hold that made it: none is left from an earlier visit.
    possibleAttacks_.Superpower = nullptr;
    possibleAttacks_.Attacks.clear();
    s_.HoldInput->ExpectInput(
        GlobeInput::AttackInputData(
            GlobeInput::ExpectedPositionConstraint::Globe, AttackConfirmTime(), AttackConfirmDistance(),
            [this](const GlobeInput::InputSignal& signal) { AttackStart(signal); }, [this] { HideVisuals(); },
            [this](const Engine::GameObject& object) { return IsValidAttackTarget(&object); }),
        [this](const GlobeInput::InputSignal& signal) { OnAttackPassed(signal); },
        [this] { OnAttackFailed(); });
    // Both callbacks are null, so no UI outcome causes a transition from here; only the hold input
    // does.
    s_.UIInput->ExpectInput(GlobeInput::UIOptionConstraint::Nothing, nullptr, nullptr);
    if (s_.DravelViewService) {
        if (const auto local = LocalSuperpower()) {
            s_.DravelViewService->Enable(local);
        }
    }
}

void GameSessionDravelState::ExitImpl() {
    if (s_.DravelViewService) {
        s_.DravelViewService->Disable();
    }
    s_.HoldInput->DropExpectation();
    s_.UIInput->DropExpectation();
}

void GameSessionDravelState::AttackStart(const GlobeInput::InputSignal& signal) {
    // Paths of an earlier hold are cleared first, or they would stay beside the new ones.
    const auto& renderer = Services().TrajectoryRendererCollection;
    if (renderer) {
        renderer->HideTrajectories();
    }
    if (AttackIndicator()) {
        AttackIndicator()->Show(signal.Position, AttackConfirmTime());
    }
    s_.OffendersController->GetDravelOnTargetNonAlloc(LocalSuperpower(), signal.Position, possibleAttacks_);
    if (!renderer || !s_.TrajectorizationStrategy) {
        return;
    }
    for (const auto& attack : possibleAttacks_.Attacks) {
        // An attacker without a country has no start point for a path. It is left out of the
        // preview only; the plan keeps it.
        if (!attack.Attacker || !attack.Attacker->Country()) {
            continue;
        }
        s_.TrajectorizationStrategy->GetTrajectory(attack.Attacker->Country()->Position(), attack.AttackPos,
                                                   easing_);
        renderer->ShowTrajectory(easing_);
    }
}

void GameSessionDravelState::OnAttackPassed(const GlobeInput::InputSignal& signal) {
    std::shared_ptr<Nations::INation> own;
    // The nation found is not used, only whether there is one: a hold ending there launches
    // nothing, yet still returns to Idle.
    if (!PointerOverOwnNation(signal.Object.get(), own)) {
        s_.OffendersController->PerformDravel(possibleAttacks_);
    }
    NotifyTransitionRequested(GameSessionStateType::Idle);
}

void GameSessionDravelState::OnAttackFailed() {
    HideVisuals();
    NotifyTransitionRequested(GameSessionStateType::Idle);
}

}  // namespace Quorvel::Game::State
