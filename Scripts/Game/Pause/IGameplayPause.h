#pragma once

#include "mvrp/Attributes/Attributes.h"
#include "mvrp/Model/IModel.h"

namespace Quorvel::Game::Pause {

// Whether the player has paused the match. Observed property: "IsPaused".
class IGameplayPause : public Quor::MVRP::Model::IModel {
public:
    using Singleton = Quor::MVRP::Attributes::SingletonAttribute;

    virtual bool IsPaused() const = 0;
    virtual void SetIsPaused(bool value) = 0;
};

}  // namespace Quorvel::Game::Pause
