#pragma once

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace Quor::QuorUtilities::Science {

// The one checked float-to-int conversion: NaN, infinity and values outside int's range
// throw std::range_error instead of being undefined behaviour. Truncates towards zero.
inline int CheckedFloatToInt(float value) {
    // 2^31 is exactly representable as a float; every float below it fits in an int.
    constexpr float limit = 2147483648.0f;
    if (!(value >= -limit && value < limit)) {
        throw std::range_error("Float value " + std::to_string(value) + " does not fit in an int");
    }
    return static_cast<int>(value);
}

// Nearest integer with halves to the even neighbour, checked as above.
inline int RoundHalfToEvenInt(float value) {
    return CheckedFloatToInt(std::nearbyint(value));
}

}  // namespace Quor::QuorUtilities::Science
