#pragma once

#include <cstdint>
#include <string_view>

namespace Quorvel::Easings {

// The kind of a path; saved as a 32-bit integer.
enum class EasingType : std::int32_t {
    Null = 0,
    Linear = 1,
    Slerp = 2,
    CubicBezier = 3,
    QuadraticBezier = 4,
};

// "Null", "Linear", ...; a value outside the enumeration throws std::out_of_range.
std::string_view EasingTypeName(EasingType type);

}  // namespace Quorvel::Easings
