/*
 * Cycles an ability between Ready and Cooldown once its command is available. The constructor
 * derives the state from the command and the cooldown action, then starts the command watch and
 * the cooldown subscription. From there Next() is driven by a caller, by the command becoming
 * executable or by the cooldown action being cleared.
 */
#include "Ability/State/DefaultAbilityStateMachine.h"

#include <utility>

namespace Quorvel::Ability::State {

namespace {
using S = AbilityState;
}  // namespace

DefaultAbilityStateMachine::DefaultAbilityStateMachine(
    std::string cooldownDescription, const std::shared_ptr<Superpowers::Abilities::IAbility>& ability,
    std::shared_ptr<Cooldowns::IAbilityCooldownFactory> cooldownFactory)
    : AbilityStateMachine(ability, std::move(cooldownFactory), CooldownCycle, "DefaultAbilityStateMachine"),
      cooldownDescription_(std::move(cooldownDescription)) {
    const auto command = ability->AbilityCommand();
    // A continued match may bring back a running cooldown: the ability waits for it.
    if (command && command->IsAvailable()) {
        SetState(ability->Cooldown() ? S::Cooldown : S::Ready);
    } else {
        SetState(S::Unavailable);
    }
    // Needs the state set above, because the watch starts only while it is Unavailable.
    WatchCommandWhileUnavailable();
    cooldownSubscription_ = ability->GetProperty<std::shared_ptr<GameActions::IGameAction>>("Cooldown")
                                .Subscribe([this](const std::shared_ptr<GameActions::IGameAction>& cooldown) {
                                    OnCooldownChanged(cooldown);
                                });
}

std::string DefaultAbilityStateMachine::Description() {
    return CooldownCycleDescription([this] { return cooldownDescription_; });
}

void DefaultAbilityStateMachine::Next() {
    const auto ability = ModifiedAbility();
    if (!ability) {
        return;
    }
    switch (State()) {
        case S::Unavailable:
            Advance();
            break;
        case S::Ready:
            // The action is in place before the state becomes Cooldown; a Next() taken there
            // without one would go straight back to Ready.
            ability->SetCooldown(CooldownFactory().Create(GameActions::GameActionType::Cooldown));
            ExecuteCommand();
            Advance();
            break;
        case S::Cooldown:
            // While the action is still held, Next() changes nothing and logs nothing.
            if (!ability->Cooldown()) {
                Advance();
            }
            break;
        default:
            NotServed();
            break;
    }
}

void DefaultAbilityStateMachine::OnCooldownChanged(
    const std::shared_ptr<GameActions::IGameAction>& cooldown) {
    // Only the removal of the action matters; setting it in Ready passes through here without
    // effect.
    if (!cooldown && State() == S::Cooldown) {
        Next();
    }
}

void DefaultAbilityStateMachine::Dispose() {
    EndCommandWatch();
    cooldownSubscription_.Dispose();
}

}  // namespace Quorvel::Ability::State
