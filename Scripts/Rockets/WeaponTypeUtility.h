#pragma once

#include <array>

#include "Rockets/WeaponType.h"

namespace Quorvel::Rockets {

struct WeaponTypeUtility {
    // The three types that nations build and hold in silos, in the order code walks them.
    static constexpr std::array<WeaponType, 3> RegularRockets{WeaponType::Cruise, WeaponType::IRBM,
                                                              WeaponType::ICBM};
    // The twelve superweapons, 200 to 211 in ascending order.
    static constexpr std::array<WeaponType, 12> Superweapons{
        WeaponType::Trident,       WeaponType::Infiltrators,
        WeaponType::StealthBomber, WeaponType::SolarLaser,
        WeaponType::IronDome,      WeaponType::CobaltBomb,
        WeaponType::Tsar,          WeaponType::SemeyLauncher,
        WeaponType::KaliStorm,     WeaponType::HypersonicMissile,
        WeaponType::DirtyBomb,     WeaponType::Damascus};
};

}  // namespace Quorvel::Rockets
