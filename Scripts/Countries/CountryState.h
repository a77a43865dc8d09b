#pragma once

#include <array>
#include <cstdint>

#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Countries {

// What stands on a piece of land. Saved as its integer value.
enum class CountryState : std::int32_t {
    Free = 0,    // no superpower owns it
    Nation = 1,  // a nation of a superpower stands on it
    Destroyed = 2,
    DirtyBomb = 3,  // blocked for the rest of the match
    Cobalt = 4,     // stunned for a time
};

inline constexpr std::array<Quor::QuorUtilities::DataUtilities::EnumName<CountryState>, 5> CountryStateNames{{
    {CountryState::Free, "Free"},
    {CountryState::Nation, "Nation"},
    {CountryState::Destroyed, "Destroyed"},
    {CountryState::DirtyBomb, "DirtyBomb"},
    {CountryState::Cobalt, "Cobalt"},
}};
constexpr const auto& EnumNames(CountryState) {
    return CountryStateNames;
}

}  // namespace Quorvel::Countries
