/*
 * Defines the research paths with fixed numeric values and the name table that EnumNames exposes.
 */
#pragma once

#include <array>
#include <cstdint>

#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Research {

// A research path of the tree; None is no path.
enum class ResearchType : std::int32_t {
    None = 0,
    Nation = 1,
    Recon = 2,
    Efficiency = 3,
    Missile = 4,
    SuperWeapon = 5,
};

// The size is written by hand: a seventh path needs its row here and the size raised to 7.
inline constexpr std::array<Quor::QuorUtilities::DataUtilities::EnumName<ResearchType>, 6> ResearchTypeNames{{
    {ResearchType::None, "None"},
    {ResearchType::Nation, "Nation"},
    {ResearchType::Recon, "Recon"},
    {ResearchType::Efficiency, "Efficiency"},
    {ResearchType::Missile, "Missile"},
    {ResearchType::SuperWeapon, "SuperWeapon"},
}};
// The argument's value is ignored; its type alone selects this table.
constexpr const auto& EnumNames(ResearchType) {
    return ResearchTypeNames;
}

}  // namespace Quorvel::Research
