/*
 * Defines the path kinds and the name table that enum helpers reach through EnumNames.
 */
#pragma once

#include <array>
#include <cstdint>

#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Easings {

// The kind of a path; saved as a 32-bit integer.
enum class EasingType : std::int32_t {
    // Serialize writes these numbers, so renumbering changes what saved paths mean.
    Null = 0,
    Linear = 1,
    Slerp = 2,
    CubicBezier = 3,
    QuadraticBezier = 4,
};

inline constexpr std::array<Quor::QuorUtilities::DataUtilities::EnumName<EasingType>, 5> EasingTypeNames{{
    {EasingType::Null, "Null"},
    {EasingType::Linear, "Linear"},
    {EasingType::Slerp, "Slerp"},
    {EasingType::CubicBezier, "CubicBezier"},
    {EasingType::QuadraticBezier, "QuadraticBezier"},
}};
// The argument only selects the overload; its value is not read.
constexpr const auto& EnumNames(EasingType) {
    return EasingTypeNames;
}

}  // namespace Quorvel::Easings
