#pragma once

#include <memory>

#include "Ability/GlobeActionCommand.h"
#include "Game/Match/IGameSessionController.h"
#include "Superpowers/Abilities/IAbility.h"
#include "di/IFactory.h"
#include "reactive/Subscription.h"

namespace Quorvel::Ability {

// The Dravel ability's command: available while its ability is Ready; executing it opens
// the strike's targeting.
class DravelCommand final : public GlobeActionCommand {
public:
    using Factory = Quor::DI::IFactory<DravelCommand>;

    explicit DravelCommand(std::shared_ptr<Game::Session::IGameSessionController> controller)
        : controller_(std::move(controller)) {}
    ~DravelCommand() override { Dispose(); }

    bool IsAvailable() override;
    // Follows the ability's state: every state (the current one at once) raises CanExecuteChanged.
    void BindAbilityState(const std::shared_ptr<Superpowers::Abilities::IAbility>& ability);
    void Dispose() override { subscription_.Dispose(); }

protected:
    void ExecuteImpl() override;

private:
    std::shared_ptr<Game::Session::IGameSessionController> controller_;
    // The ability owns this command.
    std::weak_ptr<Superpowers::Abilities::IAbility> ability_;
    Quor::Reactive::Subscription subscription_;
};

}  // namespace Quorvel::Ability
