#pragma once

#include <memory>

#include "Superpowers/Abilities/IAbility.h"

namespace Quorvel::Superpowers::Abilities {

// The game window's ability buttons, bound to the local superpower's four abilities.
class ISuperpowerAbilitiesView {
public:
    virtual ~ISuperpowerAbilitiesView() = default;
    virtual void DravelCommand(std::shared_ptr<IAbility> ability) = 0;
    virtual void ScanCommand(std::shared_ptr<IAbility> ability) = 0;
    virtual void Superweapon1Command(std::shared_ptr<IAbility> ability) = 0;
    virtual void Superweapon2Command(std::shared_ptr<IAbility> ability) = 0;
};

}  // namespace Quorvel::Superpowers::Abilities
