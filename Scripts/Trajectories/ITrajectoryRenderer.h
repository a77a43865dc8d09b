#pragma once

#include "Easings/Easing.h"

namespace Quorvel::Trajectories {

// Draws flight paths as lines over the globe.
class ITrajectoryRenderer {
public:
    virtual ~ITrajectoryRenderer() = default;
    // Draws the path as it is now: the caller may refill the easing afterwards.
    virtual void ShowTrajectory(const Easings::Easing& easing) = 0;
    virtual void HideTrajectories() = 0;
};

}  // namespace Quorvel::Trajectories
