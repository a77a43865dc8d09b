#pragma once

#include <memory>

#include "Ability/State/AbilityState.h"
#include "Ability/State/IAbilityStateMachine.h"
#include "GameActions/IGameAction.h"
#include "GameActions/IGlobeActionCommand.h"
#include "mvrp/Serialization/ISerializableModel.h"

namespace Quorvel::Superpowers::Abilities {

// One ability slot of a superpower: the command that performs it, the machine that says
// when it may be used, and the timed action holding it back. Observed properties:
// "Cooldown", "State".
class IAbility : public Quor::MVRP::Serialization::ISerializableModel {
public:
    // The owning superpower's catalogue id.
    virtual int Owner() const = 0;
    virtual std::shared_ptr<GameActions::IGameAction> Cooldown() const = 0;
    virtual void SetCooldown(std::shared_ptr<GameActions::IGameAction> value) = 0;
    virtual std::shared_ptr<Ability::State::IAbilityStateMachine> StateMachine() const = 0;
    virtual void SetStateMachine(std::shared_ptr<Ability::State::IAbilityStateMachine> value) = 0;
    virtual Ability::State::AbilityState State() const = 0;
    virtual void SetState(Ability::State::AbilityState value) = 0;
    virtual std::shared_ptr<GameActions::IGlobeActionCommand> AbilityCommand() const = 0;
    virtual void SetAbilityCommand(std::shared_ptr<GameActions::IGlobeActionCommand> value) = 0;
    // Moves the state machine on when the command is available; otherwise nothing.
    virtual void Use() = 0;
};

}  // namespace Quorvel::Superpowers::Abilities
