/*
 * Names the things a spatial target action can carry and gives the table of their text names.
 */
#pragma once

#include <array>
#include <cstdint>

#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::SpatialTargetActions {

// What travels under a spatial target action.
enum class SpawnType : std::int32_t {
    SemeyChild = 0,
    InfiltratorPod = 1,
};

inline constexpr std::array<Quor::QuorUtilities::DataUtilities::EnumName<SpawnType>, 2> SpawnTypeNames{{
    {SpawnType::SemeyChild, "SemeyChild"},
    {SpawnType::InfiltratorPod, "InfiltratorPod"},
}};
// The argument only selects the overload by its type; its value is not used.
constexpr const auto& EnumNames(SpawnType) {
    return SpawnTypeNames;
}

}  // namespace Quorvel::SpatialTargetActions
