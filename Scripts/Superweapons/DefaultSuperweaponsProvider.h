#pragma once

#include <vector>

#include "Superweapons/ISuperweaponsProvider.h"

namespace Quorvel::Superweapons {

// The superweapons given at construction.
class DefaultSuperweaponsProvider final : public ISuperweaponsProvider {
public:
    explicit DefaultSuperweaponsProvider(std::vector<Rockets::WeaponType> allSuperweapons)
        : _allSuperweapons(std::move(allSuperweapons)) {}
    const std::vector<Rockets::WeaponType>& AllSuperweapons() const override { return _allSuperweapons; }

private:
    std::vector<Rockets::WeaponType> _allSuperweapons;
};

}  // namespace Quorvel::Superweapons
