/*
 * Translates region numbers to names and back through one table, in which the position of a name
 * is its enum value.
 */
#include "Globe/GlobeRegion.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Quorvel::Globe {

namespace {
// The order must follow the enumerators: value 3 has to find "Europe".
constexpr std::array<std::string_view, 8> Names = {"None",   "NorthAmerica", "SouthAmerica", "Europe",
                                                   "Africa", "MiddleEast",   "Asia",         "Oceania"};
}

bool IsGlobeRegion(std::int32_t value) {
    return value >= 0 && value < static_cast<std::int32_t>(Names.size());
}

std::string_view GlobeRegionName(GlobeRegion region) {
    const auto value = static_cast<std::int32_t>(region);
    if (!IsGlobeRegion(value)) {
        throw std::out_of_range("GlobeRegion has no value " + std::to_string(value));
    }
    return Names[static_cast<std::size_t>(value)];
}

// The match is exact, so "europe" gives nullopt, while "None" gives the region None.
std::optional<GlobeRegion> ParseGlobeRegion(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name) {
            return static_cast<GlobeRegion>(i);
        }
    }
    return std::nullopt;
}

}  // namespace Quorvel::Globe
