/*
 * Declares the lookup of baked spawn points by weapon type, filled by its constructor and only
 * read afterwards.
 */
#pragma once

#include <unordered_map>
#include <vector>

#include "BakedData/IWeaponBakedDataProvider.h"
#include "BakedData/WeaponBakedData.h"
#include "Rockets/WeaponTypeComparer.h"

namespace Quorvel::BakedData {

class WeaponBakedDataProvider final : public IWeaponBakedDataProvider {
public:
    // Two assets of one weapon type throw std::invalid_argument.
    explicit WeaponBakedDataProvider(const std::vector<WeaponBakedData>& data);

    WeaponData GetData(Rockets::WeaponType weapon) const override;

private:
    // WeaponTypeComparer is given twice because it serves as both the hash and the equality test.
    std::unordered_map<Rockets::WeaponType, WeaponData, Rockets::WeaponTypeComparer,
                       Rockets::WeaponTypeComparer>
        data_;
};

}  // namespace Quorvel::BakedData
