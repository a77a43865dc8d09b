#pragma once

#include <string>

namespace Quorvel::Ability::State {

// Decides what using an ability means in its current state and moves the state on.
class IAbilityStateMachine {
public:
    virtual ~IAbilityStateMachine() = default;
    // The localization term of the ability button's description.
    virtual std::string Description() = 0;
    virtual void Next() = 0;
};

}  // namespace Quorvel::Ability::State
