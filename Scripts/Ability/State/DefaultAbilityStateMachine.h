#pragma once

#include <memory>
#include <string>

#include "Ability/State/AbilityStateMachine.h"
#include "di/IFactory.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"

namespace Quorvel::Ability::State {

// The scan's machine: Unavailable until its command can execute, then Ready; a use starts
// the cooldown action and runs the command; the ability is Ready again once the action is
// gone. The saved state is not kept: it is worked out anew from the command and the
// cooldown action the ability still holds.
class DefaultAbilityStateMachine : public AbilityStateMachine, public Quor::Reactive::IDisposable {
public:
    using Factory = Quor::DI::IFactory<DefaultAbilityStateMachine, std::string,
                                       std::shared_ptr<Superpowers::Abilities::IAbility>,
                                       std::shared_ptr<Cooldowns::IAbilityCooldownFactory>>;

    DefaultAbilityStateMachine(std::string cooldownDescription,
                               const std::shared_ptr<Superpowers::Abilities::IAbility>& ability,
                               std::shared_ptr<Cooldowns::IAbilityCooldownFactory> cooldownFactory);
    ~DefaultAbilityStateMachine() override { Dispose(); }

    std::string Description() override;
    void Next() override;
    void Dispose() override;

private:
    void OnCooldownChanged(const std::shared_ptr<GameActions::IGameAction>& cooldown);

    std::string cooldownDescription_;
    Quor::Reactive::Subscription cooldownSubscription_;
};

}  // namespace Quorvel::Ability::State
