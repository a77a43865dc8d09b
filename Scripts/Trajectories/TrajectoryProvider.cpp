/*
 * Maps a path kind to one of the shared strategy objects and lets that strategy fill a fresh,
 * empty Easing between origin and destination. Paths that need a direction skip the lookup and go
 * straight to the directional strategy, whose GetTrajectory takes one more argument. The
 * strategies are const and shared between calls, while the caller gets its Easing by value.
 */
#include "Trajectories/TrajectoryProvider.h"

#include <fmt/format.h>

#include "logging/QuorLog.h"
#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Trajectories {

std::shared_ptr<const ITrajectorizationStrategy> TrajectoryProvider::GetTrajectoryStrategy(
    TrajectoryType type) const {
    switch (type) {
        case TrajectoryType::OffensiveRocket:
            return strategies_.Offensive;
        case TrajectoryType::DefensiveRocket:
            return strategies_.Defensive;
        case TrajectoryType::Spherical:
            return strategies_.Spherical;
        case TrajectoryType::Straight:
            return strategies_.Straight;
        case TrajectoryType::Plane:
            return strategies_.Plane;
        // These two kinds leave the switch and share the fallback below with values outside the
        // enumeration, such as a cast 7.
        case TrajectoryType::None:
        case TrajectoryType::Directional:
            break;
    }
    Utilities::Logging::QuorLog::Error(
        fmt::format("Trying to get trajectory type which doesn't exist: {0}",
                    Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(type)));
    // The fallback is a real object rather than null because CreateTrajectory calls through the
    // result without a check.
    return std::make_shared<NullTrajectorization>();
}

Easings::Easing TrajectoryProvider::CreateTrajectory(TrajectoryType type, const glm::vec3& origin,
                                                     const glm::vec3& destination) const {
    Easings::Easing easing = Easings::Easing::CreateEmpty();
    GetTrajectoryStrategy(type)->GetTrajectory(origin, destination, easing);
    return easing;
}

Easings::Easing TrajectoryProvider::CreateDirectionalTrajectory(const glm::vec3& origin,
                                                                const glm::vec3& destination,
                                                                const glm::vec3& direction) const {
    Easings::Easing easing = Easings::Easing::CreateEmpty();
    strategies_.Directional->GetTrajectory(origin, destination, direction, easing);
    return easing;
}

}  // namespace Quorvel::Trajectories
