#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Quorvel::Countries {

// What stands on a piece of land. Saved as its integer value.
enum class CountryState : std::int32_t {
    Free = 0,      // no superpower owns it
    Nation = 1,    // a nation of a superpower stands on it
    Destroyed = 2,
    DirtyBomb = 3,  // blocked for the rest of the match
    Cobalt = 4,     // stunned for a time
};

inline constexpr std::array<std::string_view, 5> CountryStateNames{"Free", "Nation", "Destroyed", "DirtyBomb", "Cobalt"};

constexpr bool IsDefined(CountryState state) {
    return static_cast<std::int32_t>(state) >= 0 && static_cast<std::size_t>(state) < CountryStateNames.size();
}

// The state's name; a value outside the enumeration gives its number.
inline std::string ToString(CountryState state) {
    return IsDefined(state) ? std::string(CountryStateNames[static_cast<std::size_t>(state)])
                            : std::to_string(static_cast<std::int32_t>(state));
}

}  // namespace Quorvel::Countries
