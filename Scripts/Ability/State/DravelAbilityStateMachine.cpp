/*
 * Runs the ability's cooldown cycle from two subscriptions and from uses. Progress below 1 takes a
 * Ready machine back to Cooldown, and a progress of 1 moves it on through Next(). In Ready,
 * strikeLaunched_ tells the reasons for calling Next() apart: a plain use runs the command, while
 * a reported launch of the owner's strike advances the cycle.
 */
#include "Ability/State/DravelAbilityStateMachine.h"

#include <utility>

namespace Quorvel::Ability::State {

namespace {
using S = AbilityState;
}  // namespace

// `ability` must not be null, since its owner is read here. The base is initialised before the
// members, so it receives `storage` before storage_ moves it away.
DravelAbilityStateMachine::DravelAbilityStateMachine(
    const std::shared_ptr<Superpowers::Abilities::IAbility>& ability,
    std::shared_ptr<DravelLoadProgressStorage> storage,
    const std::shared_ptr<Rockets::Offenders::IDravelNotifier>& notifier, float cooldownDuration)
    : AbilityStateMachine(ability, storage, CooldownCycle, "DravelAbilityStateMachine"),
      storage_(std::move(storage)),
      cooldownDuration_(cooldownDuration),
      owner_(ability->Owner()) {
    ability->SetCooldown(storage_->Progress());
    SetState(S::Cooldown);
    progressSubscription_ =
        storage_->Progress()->GetProperty<float>("Progress").Subscribe([this](const float& progress) {
            OnProgress(progress);
        });
    if (notifier) {
        launchedSubscription_ = notifier->DravelLaunched().Subscribe(
            [this](const std::shared_ptr<Superpowers::ISuperpower>& power) { OnDravelLaunched(power); });
    }
}

std::string DravelAbilityStateMachine::Description() {
    return CooldownCycleDescription([this]() -> std::string {
        return storage_->Progress()->Duration() > 0.0f ? "14_cooldown" : "14_DR_lowArsenal";
    });
}

void DravelAbilityStateMachine::Next() {
    switch (State()) {
        case S::Unavailable:
            strikeLaunched_ = false;
            Advance();
            break;
        case S::Cooldown:
            if (storage_->Progress()->Progress() >= 1.0f) {
                strikeLaunched_ = false;
                Advance();
            }
            break;
        case S::Ready:
            if (strikeLaunched_) {
                Advance();
            } else {
                ExecuteCommand();
            }
            break;
        default:
            NotServed();
            break;
    }
}

void DravelAbilityStateMachine::OnProgress(float progress) {
    if (progress >= 1.0f && State() == S::Cooldown) {
        Next();
    }
    // A load that falls back, say from 1 to 0.9, takes Ready away directly, without going through
    // Next().
    if (progress < 1.0f && State() == S::Ready) {
        SetState(S::Cooldown);
    }
}

void DravelAbilityStateMachine::OnDravelLaunched(
    const std::shared_ptr<Superpowers::ISuperpower>& superpower) {
    if (!superpower || !superpower->StaticData() || superpower->StaticData()->SuperpowerId() != owner_) {
        return;
    }
    // Set before Next(), because a Ready machine would otherwise run the command again instead of
    // advancing.
    strikeLaunched_ = true;
    if (const auto ability = ModifiedAbility()) {
        ability->SetCooldown(storage_->Create(cooldownDuration_, GameActions::GameActionType::Cooldown));
    }
    Next();
}

// Both callbacks capture `this`, so the destructor calls this too and ends them before the members
// go.
void DravelAbilityStateMachine::Dispose() {
    progressSubscription_.Dispose();
    launchedSubscription_.Dispose();
}

}  // namespace Quorvel::Ability::State
