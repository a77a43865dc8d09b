#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Ability/State/AbilityState.h"
#include "Ability/State/CommandWatch.h"
#include "Ability/State/IAbilityStateMachine.h"
#include "Cooldowns/IAbilityCooldownFactory.h"
#include "Superpowers/Abilities/IAbility.h"

namespace Quorvel::Ability::State {

// The common frame of the ability machines: the ability they drive, the factory of its
// timing actions and the table from each state to the next. The ability owns its machine,
// so the machine holds the ability weakly.
class AbilityStateMachine : public IAbilityStateMachine {
public:
    // The next state of each state (by its value); none where the machine does not serve it.
    using Transitions = std::array<std::optional<AbilityState>, 7>;
    // Unavailable and Cooldown lead to Ready, Ready to Cooldown (the scan and the Dravel strike).
    static constexpr Transitions CooldownCycle{AbilityState::Ready, std::nullopt,           std::nullopt,
                                               std::nullopt,        AbilityState::Cooldown, std::nullopt,
                                               AbilityState::Ready};

protected:
    AbilityStateMachine(const std::shared_ptr<Superpowers::Abilities::IAbility>& ability,
                        std::shared_ptr<Cooldowns::IAbilityCooldownFactory> cooldownFactory,
                        const Transitions& transitions, std::string_view className);

    // Null once the ability is gone.
    std::shared_ptr<Superpowers::Abilities::IAbility> ModifiedAbility() const { return ability_.lock(); }
    Cooldowns::IAbilityCooldownFactory& CooldownFactory() const { return *cooldownFactory_; }
    AbilityState State() const;
    void SetState(AbilityState state) const;
    // Sets the state to the table's entry for the current one (a state the table does not
    // serve is logged and kept).
    void Advance() const;
    // Executes the ability's command.
    void ExecuteCommand() const;
    // Logs that the current state is not served; gives the empty description.
    std::string NotServed() const;
    // The description of a machine on the cooldown cycle: locked while Unavailable, ready while
    // Ready, `cooldownDescription()` while Cooldown (asked only then).
    template <class CooldownDescription>
    std::string CooldownCycleDescription(CooldownDescription&& cooldownDescription) const {
        switch (State()) {
            case AbilityState::Unavailable:
                return "14_locked";
            case AbilityState::Ready:
                return "14_ready";
            case AbilityState::Cooldown:
                return cooldownDescription();
            default:
                return NotServed();
        }
    }
    // While Unavailable: the first time the ability's command can execute, stops watching and
    // takes the next step.
    void WatchCommandWhileUnavailable();
    void EndCommandWatch() { commandWatch_.End(); }

private:
    std::weak_ptr<Superpowers::Abilities::IAbility> ability_;
    std::shared_ptr<Cooldowns::IAbilityCooldownFactory> cooldownFactory_;
    Transitions transitions_;
    std::string className_;
    CommandWatch commandWatch_;
};

}  // namespace Quorvel::Ability::State
