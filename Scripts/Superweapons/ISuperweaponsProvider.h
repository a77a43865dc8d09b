#pragma once

#include <vector>

#include "Rockets/WeaponType.h"

namespace Quorvel::Superweapons {

class ISuperweaponsProvider {
public:
    virtual ~ISuperweaponsProvider() = default;
    // Every superweapon of the game, in authored order.
    virtual const std::vector<Rockets::WeaponType>& AllSuperweapons() const = 0;
};

}  // namespace Quorvel::Superweapons
