#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "Easings/Easing.h"
#include "Trajectories/ITrajectoryProvider.h"
#include "Trajectories/Trajectorizations.h"
#include "Trajectories/TrajectoryType.h"

namespace Quorvel::Trajectories {

// Builds flight paths by kind. Every call gives a new Easing, so no two flying models share a
// point list.
class TrajectoryProvider final : public ITrajectoryProvider {
public:
    struct Strategies {
        std::shared_ptr<const OffensiveRocketTrajectorization> Offensive;
        std::shared_ptr<const DefensiveRocketTrajectorization> Defensive;
        std::shared_ptr<const SphericalTrajectorization> Spherical;
        std::shared_ptr<const StraightTrajectorization> Straight;
        std::shared_ptr<const PlaneTrajectorization> Plane;
        std::shared_ptr<const IDirectionalTrajectorizationStrategy> Directional;
    };

    explicit TrajectoryProvider(Strategies strategies) : strategies_(std::move(strategies)) {}

    // The strategy of a path kind. None, Directional (which needs a direction) and values outside
    // the enumeration log "Trying to get trajectory type which doesn't exist: {0}" and give a
    // Null path.
    std::shared_ptr<const ITrajectorizationStrategy> GetTrajectoryStrategy(TrajectoryType type) const;

    Easings::Easing CreateTrajectory(TrajectoryType type, const glm::vec3& origin,
                                     const glm::vec3& destination) const override;
    Easings::Easing CreateDirectionalTrajectory(const glm::vec3& origin, const glm::vec3& destination,
                                                const glm::vec3& direction) const override;

private:
    Strategies strategies_;
};

}  // namespace Quorvel::Trajectories
