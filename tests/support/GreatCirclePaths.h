#pragma once

#include "Trajectories/ITrajectoryProvider.h"

namespace Quorvel::Testing {

// Flight paths for tests and benchmarks: every kind flies the great circle between its ends.
class GreatCirclePaths final : public Trajectories::ITrajectoryProvider {
public:
    Easings::Easing CreateTrajectory(Trajectories::TrajectoryType, const glm::vec3& origin,
                                     const glm::vec3& destination) const override {
        auto path = Easings::Easing::CreateEmpty();
        path.SetupSlerp(origin, destination);
        return path;
    }
    Easings::Easing CreateDirectionalTrajectory(const glm::vec3& origin, const glm::vec3& destination,
                                                const glm::vec3&) const override {
        return CreateTrajectory(Trajectories::TrajectoryType::Directional, origin, destination);
    }
};

}  // namespace Quorvel::Testing
