#pragma once

#include <array>
#include <cstdint>

#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Trajectories {

// The kind of flight path a weapon follows; the weapon tables name it in their "Trajectory" column.
enum class TrajectoryType : std::int32_t {
    None = 0,
    OffensiveRocket = 1,
    DefensiveRocket = 2,
    Spherical = 3,
    Straight = 4,
    Plane = 5,
    Directional = 6,
};

inline constexpr std::array<Quor::QuorUtilities::DataUtilities::EnumName<TrajectoryType>, 7>
    TrajectoryTypeNames{{
        {TrajectoryType::None, "None"},
        {TrajectoryType::OffensiveRocket, "OffensiveRocket"},
        {TrajectoryType::DefensiveRocket, "DefensiveRocket"},
        {TrajectoryType::Spherical, "Spherical"},
        {TrajectoryType::Straight, "Straight"},
        {TrajectoryType::Plane, "Plane"},
        {TrajectoryType::Directional, "Directional"},
    }};
constexpr const auto& EnumNames(TrajectoryType) {
    return TrajectoryTypeNames;
}

}  // namespace Quorvel::Trajectories
