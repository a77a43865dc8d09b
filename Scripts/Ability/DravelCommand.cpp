/*
 * Ties a command's availability to the state of a weakly held ability, and on execution moves the
 * game session to DravelPending.
 */
#include "Ability/DravelCommand.h"

namespace Quorvel::Ability {

bool DravelCommand::IsAvailable() {
    const auto ability = ability_.lock();
    return ability && ability->State() == State::AbilityState::Ready;
}

void DravelCommand::BindAbilityState(const std::shared_ptr<Superpowers::Abilities::IAbility>& ability) {
    // Ends any earlier binding first, so a rebound command no longer reacts to the previous
    // ability.
    subscription_.Dispose();
    ability_ = ability;
    subscription_ = ability->GetProperty<State::AbilityState>("State").Subscribe(
        [this](const State::AbilityState&) { NotifyCanExecuteChanged(); });
}

void DravelCommand::ExecuteImpl() {
    controller_->TransitionToState(Game::State::GameSessionStateType::DravelPending);
}

}  // namespace Quorvel::Ability
