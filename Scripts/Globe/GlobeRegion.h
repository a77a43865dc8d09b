/*
 * Sets the number of each world region and pairs it with its name, in a table that EnumNames hands
 * out.
 */
#pragma once

#include <array>
#include <cstdint>

#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Globe {

// GlobeRegion.cpp uses these values as array positions, so they must run from 0 without gaps.
enum class GlobeRegion : std::int32_t {
    None = 0,
    NorthAmerica = 1,
    SouthAmerica = 2,
    Europe = 3,
    Africa = 4,
    MiddleEast = 5,
    Asia = 6,
    Oceania = 7,
};

inline constexpr std::array<Quor::QuorUtilities::DataUtilities::EnumName<GlobeRegion>, 8> GlobeRegionNames{{
    {GlobeRegion::None, "None"},
    {GlobeRegion::NorthAmerica, "NorthAmerica"},
    {GlobeRegion::SouthAmerica, "SouthAmerica"},
    {GlobeRegion::Europe, "Europe"},
    {GlobeRegion::Africa, "Africa"},
    {GlobeRegion::MiddleEast, "MiddleEast"},
    {GlobeRegion::Asia, "Asia"},
    {GlobeRegion::Oceania, "Oceania"},
}};
// The argument's value is ignored; its type alone selects the table.
constexpr const auto& EnumNames(GlobeRegion) {
    return GlobeRegionNames;
}

}  // namespace Quorvel::Globe
