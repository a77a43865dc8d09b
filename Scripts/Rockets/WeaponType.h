/*
 * Gives each weapon type a fixed number and a name, and offers the name table to generic enum code
 * through an overload chosen by the enum's type. The numbers also serve as hash input and as part
 * of the view pools' keys. They have gaps between blocks, so they cannot index an array directly.
 */
#pragma once

#include <array>
#include <cstdint>

#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Rockets {

// Every missile, plane, interceptor and superweapon projectile. The names are the row ids of the
// weapon tables, spelled exactly.
enum class WeaponType : std::int32_t {
    // The default of WeaponTypeLevel and WeaponVisualData.
    None = 0,
    Cruise = 1,
    IRBM = 2,
    ICBM = 3,
    IRBM_CHILD = 100,
    Semey_CHILD = 101,
    IronDome_CHILD = 102,
    Damascus_CHILD = 103,
    Infiltrators_CHILD = 104,
    Trident_CHILD = 105,
    Trident_DECOY = 106,
    Trident = 200,
    Infiltrators = 201,
    StealthBomber = 202,
    SolarLaser = 203,
    IronDome = 204,
    CobaltBomb = 205,
    Tsar = 206,
    SemeyLauncher = 207,
    KaliStorm = 208,
    HypersonicMissile = 209,
    DirtyBomb = 210,
    Damascus = 211,
    // From here on the values lie outside WeaponTypeUtility's Superweapons, which ends at 211, so
    // a walk over that array does not meet them.
    Trident_DUMMY = 212,
    KaliStormDome = 213,
    SolarLaser_DUMMY = 214,
};

// One row per enumerator: 1 + 3 + 7 + 15 = 26. The size must grow with the enum; too many rows
// fail to compile, but too few leave value-initialised entries at the end.
inline constexpr std::array<Quor::QuorUtilities::DataUtilities::EnumName<WeaponType>, 26> WeaponTypeNames{{
    {WeaponType::None, "None"},
    {WeaponType::Cruise, "Cruise"},
    {WeaponType::IRBM, "IRBM"},
    {WeaponType::ICBM, "ICBM"},
    {WeaponType::IRBM_CHILD, "IRBM_CHILD"},
    {WeaponType::Semey_CHILD, "Semey_CHILD"},
    {WeaponType::IronDome_CHILD, "IronDome_CHILD"},
    {WeaponType::Damascus_CHILD, "Damascus_CHILD"},
    {WeaponType::Infiltrators_CHILD, "Infiltrators_CHILD"},
    {WeaponType::Trident_CHILD, "Trident_CHILD"},
    {WeaponType::Trident_DECOY, "Trident_DECOY"},
    {WeaponType::Trident, "Trident"},
    {WeaponType::Infiltrators, "Infiltrators"},
    {WeaponType::StealthBomber, "StealthBomber"},
    {WeaponType::SolarLaser, "SolarLaser"},
    {WeaponType::IronDome, "IronDome"},
    {WeaponType::CobaltBomb, "CobaltBomb"},
    {WeaponType::Tsar, "Tsar"},
    {WeaponType::SemeyLauncher, "SemeyLauncher"},
    {WeaponType::KaliStorm, "KaliStorm"},
    {WeaponType::HypersonicMissile, "HypersonicMissile"},
    {WeaponType::DirtyBomb, "DirtyBomb"},
    {WeaponType::Damascus, "Damascus"},
    {WeaponType::Trident_DUMMY, "Trident_DUMMY"},
    {WeaponType::KaliStormDome, "KaliStormDome"},
    {WeaponType::SolarLaser_DUMMY, "SolarLaser_DUMMY"},
}};
// The argument's value is unused; its type picks the overload. It must stay in the enum's
// namespace for argument-dependent lookup to find it.
constexpr const auto& EnumNames(WeaponType) {
    return WeaponTypeNames;
}

}  // namespace Quorvel::Rockets
