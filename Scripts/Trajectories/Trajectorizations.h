#pragma once

#include <memory>

#include "Trajectories/ITrajectorizationStrategy.h"
#include "Trajectories/MovementData.h"

namespace Quorvel::Trajectories {

// No path: sampling gives the globe's centre.
class NullTrajectorization final : public ITrajectorizationStrategy {
public:
    void GetTrajectory(const glm::vec3& origin, const glm::vec3& destination,
                       Easings::Easing& easing) const override;
};

// A rocket's arc: a cubic Bezier that rises out of both end points and peaks at the authored
// height for the distance above the middle of the great-circle arc; the steeper, the closer the
// inner controls stay over the end points.
class OffensiveRocketTrajectorization final : public ITrajectorizationStrategy {
public:
    explicit OffensiveRocketTrajectorization(std::shared_ptr<const IRocketsMovementData> movement)
        : movement_(std::move(movement)) {}
    void GetTrajectory(const glm::vec3& origin, const glm::vec3& destination,
                       Easings::Easing& easing) const override;

private:
    std::shared_ptr<const IRocketsMovementData> movement_;
};

// An interceptor's path: a cubic Bezier whose inner controls are both the spherical middle.
class DefensiveRocketTrajectorization final : public ITrajectorizationStrategy {
public:
    void GetTrajectory(const glm::vec3& origin, const glm::vec3& destination,
                       Easings::Easing& easing) const override;
};

// Along the globe's surface (spherical interpolation).
class SphericalTrajectorization final : public ITrajectorizationStrategy {
public:
    void GetTrajectory(const glm::vec3& origin, const glm::vec3& destination,
                       Easings::Easing& easing) const override;
};

// A straight chord.
class StraightTrajectorization final : public ITrajectorizationStrategy {
public:
    void GetTrajectory(const glm::vec3& origin, const glm::vec3& destination,
                       Easings::Easing& easing) const override;
};

// A plane climbs evenly from its origin to its cruising height above the destination.
class PlaneTrajectorization final : public ITrajectorizationStrategy {
public:
    explicit PlaneTrajectorization(std::shared_ptr<const IPlaneMovementData> movement)
        : movement_(std::move(movement)) {}
    void GetTrajectory(const glm::vec3& origin, const glm::vec3& destination,
                       Easings::Easing& easing) const override;

private:
    std::shared_ptr<const IPlaneMovementData> movement_;
};

// A quadratic Bezier whose control point lies `Strength` from the origin along the direction.
class QuadraticBezierDirectionalTrajectorization final : public IDirectionalTrajectorizationStrategy {
public:
    explicit QuadraticBezierDirectionalTrajectorization(DirectionalTrajectoryData data) : data_(data) {}
    void GetTrajectory(const glm::vec3& origin, const glm::vec3& destination, const glm::vec3& direction,
                       Easings::Easing& easing) const override;

private:
    DirectionalTrajectoryData data_;
};

}  // namespace Quorvel::Trajectories
