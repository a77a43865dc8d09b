#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Quorvel::Globe {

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

// "NorthAmerica", ...; a value outside the enumeration throws std::out_of_range.
std::string_view GlobeRegionName(GlobeRegion region);
// The region of that exact name, if any.
std::optional<GlobeRegion> ParseGlobeRegion(std::string_view name);
bool IsGlobeRegion(std::int32_t value);

}  // namespace Quorvel::Globe
