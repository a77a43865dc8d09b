#pragma once

#include <array>
#include <cstdint>

#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::GlobeInput {

// What a globe press may hit (flags); the contextual input settings turn it into a layer mask.
enum class ExpectedPositionConstraint : std::int32_t {
    Nowhere = 0,
    Country = 1,
    Globe = 2,
    AnyPhysicalObject = -1,
};

inline constexpr std::array<Quor::QuorUtilities::DataUtilities::EnumName<ExpectedPositionConstraint>, 4>
    ExpectedPositionConstraintNames{{
        {ExpectedPositionConstraint::Nowhere, "Nowhere"},
        {ExpectedPositionConstraint::Country, "Country"},
        {ExpectedPositionConstraint::Globe, "Globe"},
        {ExpectedPositionConstraint::AnyPhysicalObject, "AnyPhysicalObject"},
    }};
constexpr const auto& EnumNames(ExpectedPositionConstraint) {
    return ExpectedPositionConstraintNames;
}

}  // namespace Quorvel::GlobeInput
