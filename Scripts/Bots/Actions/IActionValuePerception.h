#pragma once

#include <memory>

#include "Bots/Perception/IValuePerception.h"
#include "GameActions/GameActionType.h"
#include "Nations/INation.h"

namespace Quorvel::Bots::Actions {

// Something a bot could do now, valued: its kind, the nation it starts from and the way to do it.
class IActionValuePerception : public Perception::IValuePerception {
public:
    virtual GameActions::GameActionType Type() const = 0;
    // Null for an action of the whole superpower.
    virtual const std::shared_ptr<Nations::INation>& Origin() const = 0;
    // Does nothing when the situation no longer allows the action.
    virtual void Perform() = 0;
};

// An action that hurts a superpower at one of its countries.
class IAggressiveActionValuePerception : public IActionValuePerception {
public:
    virtual int TargetSuperpowerId() const = 0;
    virtual int TargetGraphId() const = 0;
};

}  // namespace Quorvel::Bots::Actions
