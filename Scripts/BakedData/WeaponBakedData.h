#pragma once

#include "BakedData/WeaponData.h"
#include "Rockets/WeaponType.h"

namespace Quorvel::BakedData {

// The authored asset of one weapon type's baked spawn points.
class WeaponBakedData {
public:
    WeaponBakedData(Rockets::WeaponType weapon, WeaponData data) : weapon_(weapon), data_(std::move(data)) {}

    Rockets::WeaponType Weapon() const { return weapon_; }
    const WeaponData& Data() const { return data_; }

private:
    Rockets::WeaponType weapon_;
    WeaponData data_;
};

}  // namespace Quorvel::BakedData
