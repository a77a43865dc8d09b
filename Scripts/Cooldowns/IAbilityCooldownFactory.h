#pragma once

#include <memory>

#include "GameActions/GameActionType.h"
#include "GameActions/IGameAction.h"

namespace Quorvel::Cooldowns {

// Makes the waiting actions of an ability's or superweapon's state machine.
class IAbilityCooldownFactory {
public:
    virtual ~IAbilityCooldownFactory() = default;
    // A new top-level action of the given type on every call.
    virtual std::shared_ptr<GameActions::IGameAction> Create(GameActions::GameActionType type) = 0;
};

}  // namespace Quorvel::Cooldowns
