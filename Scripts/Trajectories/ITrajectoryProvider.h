#pragma once

#include <glm/vec3.hpp>

#include "Easings/Easing.h"
#include "Trajectories/TrajectoryType.h"

namespace Quorvel::Trajectories {

// Makes the flight path of a weapon between two points; each call gives a new path that shares
// its point list with no other.
class ITrajectoryProvider {
public:
    virtual ~ITrajectoryProvider() = default;
    virtual Easings::Easing CreateTrajectory(TrajectoryType type, const glm::vec3& origin,
                                             const glm::vec3& destination) const = 0;
    virtual Easings::Easing CreateDirectionalTrajectory(const glm::vec3& origin, const glm::vec3& destination,
                                                        const glm::vec3& direction) const = 0;
};

}  // namespace Quorvel::Trajectories
