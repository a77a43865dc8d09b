#pragma once

#include <glm/vec3.hpp>

#include "Easings/Easing.h"

namespace Quorvel::Trajectories {

// Fills an Easing with a flight path from origin to destination (world space, the globe's centre
// at the origin). The Easing must have a point list (Easing::CreateEmpty).
class ITrajectorizationStrategy {
public:
    virtual ~ITrajectorizationStrategy() = default;
    virtual void GetTrajectory(const glm::vec3& origin, const glm::vec3& destination,
                               Easings::Easing& easing) const = 0;
};

// The same with a direction to leave the origin in.
class IDirectionalTrajectorizationStrategy {
public:
    virtual ~IDirectionalTrajectorizationStrategy() = default;
    virtual void GetTrajectory(const glm::vec3& origin, const glm::vec3& destination,
                               const glm::vec3& direction, Easings::Easing& easing) const = 0;
};

}  // namespace Quorvel::Trajectories
