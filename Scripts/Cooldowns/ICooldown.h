#pragma once

#include <memory>

#include "GameActions/IGameAction.h"
#include "mvrp/Serialization/ISerializableModel.h"

namespace Quorvel::Cooldowns {

// Holds one waiting action (a nation's cooldown after a launch); the holder and the action
// live and die together.
class ICooldown : public Quor::MVRP::Serialization::ISerializableModel {
public:
    virtual std::shared_ptr<GameActions::IGameAction> Action() const = 0;
};

}  // namespace Quorvel::Cooldowns
