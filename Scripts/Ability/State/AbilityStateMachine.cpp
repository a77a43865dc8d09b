/*
 * Carries the state handling the ability machines share: the state itself lives in the ability,
 * and the machine reads it, looks up the successor in its table and writes it back. The ability is
 * held weakly, so each access locks it first; a vanished ability reads as Unavailable, while
 * writes and commands do nothing.
 */
#include "Ability/State/AbilityStateMachine.h"

#include <utility>

#include <fmt/format.h>

#include "logging/QuorLog.h"
#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Ability::State {

AbilityStateMachine::AbilityStateMachine(const std::shared_ptr<Superpowers::Abilities::IAbility>& ability,
                                         std::shared_ptr<Cooldowns::IAbilityCooldownFactory> cooldownFactory,
                                         const Transitions& transitions, std::string_view className)
    : ability_(ability),
      cooldownFactory_(std::move(cooldownFactory)),
      transitions_(transitions),
      className_(className) {}

AbilityState AbilityStateMachine::State() const {
    const auto ability = ModifiedAbility();
    return ability ? ability->State() : AbilityState::Unavailable;
}

void AbilityStateMachine::SetState(AbilityState state) const {
    if (const auto ability = ModifiedAbility()) {
        ability->SetState(state);
    }
}

void AbilityStateMachine::Advance() const {
    // The state's value is the index: on CooldownCycle, Ready (4) finds Cooldown at entry 4. A
    // value outside the table, or an empty entry, leaves the state as it is.
    const auto index = static_cast<std::size_t>(State());
    if (index < transitions_.size() && transitions_[index]) {
        SetState(*transitions_[index]);
    } else {
        NotServed();
    }
}

void AbilityStateMachine::ExecuteCommand() const {
    const auto ability = ModifiedAbility();
    if (const auto command = ability ? ability->AbilityCommand() : nullptr) {
        command->Execute();
    }
}

void AbilityStateMachine::WatchCommandWhileUnavailable() {
    const auto ability = ModifiedAbility();
    if (!ability || State() != AbilityState::Unavailable) {
        return;
    }
    commandWatch_.Start(ability->AbilityCommand(), [this] {
        // Looked up again at each change, since the ability may be gone or hold another command by
        // then.
        const auto held = ModifiedAbility();
        const auto command = held ? held->AbilityCommand() : nullptr;
        if (State() == AbilityState::Unavailable && command && command->CanExecute()) {
            // Ended before Next(), so a change raised by that step does not take a second one.
            commandWatch_.End();
            Next();
        }
    });
}

std::string AbilityStateMachine::NotServed() const {
    Utilities::Logging::QuorLog::Warning(
        fmt::format("{0} is not served by {1}",
                    Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(State()), className_));
    return {};
}

}  // namespace Quorvel::Ability::State
