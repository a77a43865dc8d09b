#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace Quor::QuorUtilities::Science {

// Hash of a float consistent with exact equality where a NaN equals itself:
// +0 and -0 hash alike, every NaN hashes alike.
inline std::int32_t FloatHash(float value) {
    if (value == 0.0f) {
        return 0;
    }
    if (std::isnan(value)) {
        return 0x7FC00000;
    }
    return std::bit_cast<std::int32_t>(value);
}

// Exact equality in which a NaN equals itself.
inline bool FloatEquals(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// (h1 * 397) XOR h2 with 32-bit wrap-around.
inline std::int32_t HashCombine397(std::int32_t h1, std::int32_t h2) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(h1) * 397u) ^ h2;
}

}  // namespace Quor::QuorUtilities::Science
