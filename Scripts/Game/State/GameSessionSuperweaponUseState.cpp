/*
 * Drives the aiming of a superweapon through one hold gesture. Entering hands the hold input its
 * callbacks: a validator that accepts or rejects the object, a start that shows the previews, and
 * handlers for completion and failure that both request Idle. Derived states change the flow
 * through the virtual checks and SuperweaponStart. The selected weapon is looked up in the match
 * on each use rather than kept.
 */
#include "Game/State/GameSessionSuperweaponUseState.h"

#include "Superpowers/SuperpowerExtensions.h"

namespace Quorvel::Game::State {

void GameSessionSuperweaponUseState::EnterImpl() {
    s_.SuperweaponInput->ExpectInput(
        GlobeInput::AttackInputData(
            GlobeInput::ExpectedPositionConstraint::Globe, AttackConfirmTime(), AttackConfirmDistance(),
            [this](const GlobeInput::InputSignal& signal) { SuperweaponStart(signal); },
            [this] { HideVisuals(); },
            [this](const Engine::GameObject& object) { return ValidateAttackInput(object); }),
        [this](const GlobeInput::InputSignal& signal) { OnSuperweaponUsePassed(signal); },
        [this] { OnSuperweaponUseFailed(); });
    // Aiming reacts to no UI option, hence the null callbacks.
    s_.UIInput->ExpectInput(GlobeInput::UIOptionConstraint::Nothing, nullptr, nullptr);
}

void GameSessionSuperweaponUseState::ExitImpl() {
    s_.SuperweaponInput->DropExpectation();
    s_.UIInput->DropExpectation();
}

void GameSessionSuperweaponUseState::HideVisuals() {
    GameSessionAttackState::HideVisuals();
    if (s_.RangeDrawer) {
        s_.RangeDrawer->ClearRange();
    }
}

void GameSessionSuperweaponUseState::OnTapPassed(const GlobeInput::InputSignal& signal) {
    if (!AllowUsageOnOwnNations()) {
        GameSessionAttackState::OnTapPassed(signal);
    }
}

std::shared_ptr<Superpowers::ISuperpower> GameSessionSuperweaponUseState::LocalSuperpower() const {
    const auto id = StateServices::LocalSuperpowerId(*Services().SessionStorage);
    return id ? Superpowers::SuperpowerExtensions::Find(*s_.SuperpowersStorage, *id) : nullptr;
}

// Null without a match or a provider, so callers must check the result.
std::shared_ptr<Superweapons::ISuperweaponController> GameSessionSuperweaponUseState::Controller() const {
    const auto match = Match();
    return match && s_.SuperweaponProvider ? s_.SuperweaponProvider->Get(match->SelectedSuperweapon())
                                           : nullptr;
}

std::shared_ptr<Superpowers::ISuperpower> GameSessionSuperweaponUseState::PrepareSuperweapon(
    const glm::vec3& point) {
    const auto controller = Controller();
    if (AttackIndicator()) {
        AttackIndicator()->Show(point, AttackConfirmTime());
    }
    if (controller && s_.RangeDrawer) {
        s_.RangeDrawer->DrawRange(point, controller->EffectRange());
    }
    // Clears an earlier path before SuperweaponStart of the attack variant draws the new one;
    // hiding after that call would erase the fresh preview.
    if (Services().TrajectoryRendererCollection) {
        Services().TrajectoryRendererCollection->HideTrajectories();
    }
    return LocalSuperpower();
}

void GameSessionSuperweaponUseState::OnSuperweaponUsePassed(const GlobeInput::InputSignal& signal) {
    std::shared_ptr<Nations::INation> own;
    const bool onOwnNation = PointerOverOwnNation(signal.Object.get(), own);
    const auto controller = Controller();
    // Own nations are checked again on completion: where they are not allowed, a hold that ends on
    // one fires nothing, yet Idle is still requested.
    if (controller && (!onOwnNation || AllowUsageOnOwnNations())) {
        // A null action means the use was refused, and no notification follows.
        if (const auto action = controller->Use(LocalSuperpower(), signal.Position, signal.Object)) {
            controller->NotifyUsed(action);
        }
    }
    NotifyTransitionRequested(GameSessionStateType::Idle);
}

void GameSessionSuperweaponUseState::OnSuperweaponUseFailed() {
    HideVisuals();
    NotifyTransitionRequested(GameSessionStateType::Idle);
}

}  // namespace Quorvel::Game::State
