#pragma once

#include <array>

#include "Rockets/WeaponType.h"
#include "data-management/Generated/Tables.h"

namespace Quorvel::Superweapons {

// Which ability machine a superweapon's slot runs.
enum class SlotMachine { Default, Airplane };

// Where a superweapon's balance lives: its single-row table and the column of its build time,
// and the machine of the slots that carry it.
struct SuperweaponRow {
    Rockets::WeaponType Weapon;
    Quor::DataManagement::DataName Table;
    Quor::DataManagement::DataName BuildTimeColumn;
    SlotMachine Machine;
};

// The twelve superweapons. The aiming state of each is WeaponTypeToSessionStateMapping's; the
// radius drawn around the aim point is each controller's EffectRange.
inline constexpr std::array<SuperweaponRow, 12> SuperweaponRows{{
    {Rockets::WeaponType::Trident, " Trident", "BuildTime", SlotMachine::Default},
    {Rockets::WeaponType::Infiltrators, " Infiltrators", "Build Time", SlotMachine::Airplane},
    {Rockets::WeaponType::StealthBomber, " StealthBomber", "Build Time", SlotMachine::Airplane},
    {Rockets::WeaponType::SolarLaser, " SolarLaser", "BuildTime", SlotMachine::Default},
    {Rockets::WeaponType::IronDome, " IronDome", "Build Time", SlotMachine::Default},
    {Rockets::WeaponType::CobaltBomb, " CobaltBomb", "Build Time", SlotMachine::Default},
    {Rockets::WeaponType::Tsar, " Tsar", "Build Time", SlotMachine::Default},
    {Rockets::WeaponType::SemeyLauncher, " SemeyLauncher", "Build Time", SlotMachine::Default},
    {Rockets::WeaponType::KaliStorm, " KaliStorm", "BuildTime", SlotMachine::Default},
    {Rockets::WeaponType::HypersonicMissile, " Hypersonic", "Build Time", SlotMachine::Default},
    {Rockets::WeaponType::DirtyBomb, " DirtyBomb", "Build Time", SlotMachine::Default},
    {Rockets::WeaponType::Damascus, " DamascusBurner", "BuildTime", SlotMachine::Default},
}};

// The row of a superweapon; throws std::out_of_range for any other type.
const SuperweaponRow& RowOf(Rockets::WeaponType weapon);

}  // namespace Quorvel::Superweapons
