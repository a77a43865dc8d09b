/*
 * Holds one ability's data in two kinds of members. The cooldown and the state are observable
 * properties that are also saved, while the command and the state machine are plain pointers
 * handed in through setters. Use needs both pointers and does nothing until they are set. SetState
 * writes the property without consulting the machine.
 */
#pragma once

#include <memory>
#include <string>

#include "Serialization/PropertySerializationFactory.h"
#include "Superpowers/Abilities/IAbility.h"
#include "mvrp/Model/SingleModelProperty.h"
#include "mvrp/Model/SingleProperty.h"
#include "mvrp/Serialization/SerializableModel.h"

namespace Quorvel::Superpowers::Abilities {

// Saved entries, in this order: "Owner", "Cooldown" (the action's id, -1 for none), "State".
// Disposing the ability disposes the action holding it back.
class AbilityModel final : public Quor::MVRP::Serialization::SerializableModel<AbilityModel, IAbility> {
public:
    using ActionReferences = Serialization::IPropertySerializationFactory<GameActions::IGameAction>;

    // Without arguments this gives an ability with id 0 and owner 0; the reference factory serves
    // only the "Cooldown" entry.
    explicit AbilityModel(int id = 0, int owner = 0,
                          const std::shared_ptr<ActionReferences>& actionReferences = nullptr);

    int Owner() const override { return owner_; }
    std::shared_ptr<GameActions::IGameAction> Cooldown() const override { return _cooldown.Value(); }
    void SetCooldown(std::shared_ptr<GameActions::IGameAction> value) override {
        _cooldown.SetValue(std::move(value));
    }
    std::shared_ptr<Ability::State::IAbilityStateMachine> StateMachine() const override {
        return stateMachine_;
    }
    void SetStateMachine(std::shared_ptr<Ability::State::IAbilityStateMachine> value) override {
        stateMachine_ = std::move(value);
    }
    Ability::State::AbilityState State() const override { return _state.Value(); }
    void SetState(Ability::State::AbilityState value) override { _state.SetValue(value); }
    std::shared_ptr<GameActions::IGlobeActionCommand> AbilityCommand() const override {
        return abilityCommand_;
    }
    void SetAbilityCommand(std::shared_ptr<GameActions::IGlobeActionCommand> value) override {
        abilityCommand_ = std::move(value);
    }
    void Use() override;

    std::string ToString() const override;

    Quor::MVRP::Model::SingleModelProperty<GameActions::IGameAction> _cooldown;
    // Stays Unavailable until SetState is called or a saved "State" is read back.
    Quor::MVRP::Model::SingleProperty<Ability::State::AbilityState> _state{
        Ability::State::AbilityState::Unavailable};

private:
    // Runs from the disposing hook and removes that hook before anything else.
    void OnDisposing();

    std::shared_ptr<GameActions::IGlobeActionCommand> abilityCommand_;
    std::shared_ptr<Ability::State::IAbilityStateMachine> stateMachine_;
    // Set by the constructor and overwritten when the "Owner" entry is read.
    int owner_;
    Quor::Reactive::HandlerId disposingHook_ = 0;
};

}  // namespace Quorvel::Superpowers::Abilities
