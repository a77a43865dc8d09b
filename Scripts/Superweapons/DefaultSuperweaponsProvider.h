/*
 * Keeps a list of superweapons in the order given and hands it out by const reference, so a
 * caller's reference is valid only while the provider lives.
 */
#pragma once

#include <vector>

#include "Superweapons/ISuperweaponsProvider.h"

namespace Quorvel::Superweapons {

// The superweapons given at construction.
class DefaultSuperweaponsProvider final : public ISuperweaponsProvider {
public:
    explicit DefaultSuperweaponsProvider(std::vector<Rockets::WeaponType> allSuperweapons)
        : allSuperweapons_(std::move(allSuperweapons)) {}
    const std::vector<Rockets::WeaponType>& AllSuperweapons() const override { return allSuperweapons_; }

private:
    std::vector<Rockets::WeaponType> allSuperweapons_;
};

}  // namespace Quorvel::Superweapons
