#pragma once

#include "BakedData/WeaponData.h"
#include "Rockets/WeaponType.h"

namespace Quorvel::BakedData {

class IWeaponBakedDataProvider {
public:
    virtual ~IWeaponBakedDataProvider() = default;

    // The baked data of a weapon type; a type without any logs a warning and gives WeaponData::Empty().
    virtual WeaponData GetData(Rockets::WeaponType weapon) const = 0;
};

}  // namespace Quorvel::BakedData
