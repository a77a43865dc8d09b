#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "mvrp/Serialization/ByteArrayConverter.h"

namespace Quorvel::Nations {

// The largest rocket count, capacity or construction amount a saved match may hold: far above
// any capacity the tables give, and small enough that totals over every nation of a match
// stay well inside int.
inline constexpr std::int32_t MaxSavedCount = 10000;

// Reads a saved count; one above MaxSavedCount, or below 0 unless `negativeAllowed`, fails the
// read, which refuses the whole load.
inline std::int32_t ReadSavedCount(Quor::MVRP::Serialization::ByteArrayConverter& converter,
                                   std::string_view what, bool negativeAllowed = false) {
    const std::int32_t value = converter.ReadInt();
    if (value > MaxSavedCount) {
        throw std::out_of_range(fmt::format("A saved {0} of {1} is above {2}", what, value, MaxSavedCount));
    }
    if (value < 0 && !negativeAllowed) {
        throw std::out_of_range(fmt::format("A saved {0} of {1} is below 0", what, value));
    }
    return value;
}

}  // namespace Quorvel::Nations
