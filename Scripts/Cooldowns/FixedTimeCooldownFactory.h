#pragma once

#include <memory>

#include "Cooldowns/IAbilityCooldownFactory.h"
#include "GameActions/GameActionFactory.h"
#include "di/IFactory.h"

namespace Quorvel::Cooldowns {

// Waiting actions of one owner and one duration.
class FixedTimeCooldownFactory final : public IAbilityCooldownFactory {
public:
    // Made by the container with the owner and the time; the action factory is injected.
    using Provider = Quor::DI::IFactory<FixedTimeCooldownFactory, int, float>;

    FixedTimeCooldownFactory(int owner, float time,
                             std::shared_ptr<GameActions::GameActionFactory> actionFactory)
        : owner_(owner), time_(time), actionFactory_(std::move(actionFactory)) {}

    std::shared_ptr<GameActions::IGameAction> Create(GameActions::GameActionType type) override {
        return actionFactory_->Create(owner_, time_, type, false);
    }

private:
    int owner_;
    float time_;
    std::shared_ptr<GameActions::GameActionFactory> actionFactory_;
};

}  // namespace Quorvel::Cooldowns
