/*
 * Shapes the flight paths of rockets, interceptors and planes. Each strategy works out the control
 * or end points for its kind of path and hands them to one Setup call on the caller's Easing,
 * which then holds the curve to be sampled. The strategies keep no state between calls, only their
 * tuning data. The offensive arc alone depends on the globe distance, through the two authored
 * curves read here.
 */
#include "Trajectories/Trajectorizations.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "Rockets/Offenders/RocketsUtility.h"
#include "utilities/Math/CurveUtils/Bezier.h"
#include "utilities/Math/VectorMath.h"

namespace Quorvel::Trajectories {

using Quor::QuorUtilities::Science::VectorMath;
using Quor::QuorUtilities::Science::CurveUtils::Bezier;

// The distance is a fraction of half a turn: 0.5 is a quarter of the way round the globe and 1 the
// opposite side. Clamping keeps rounding from reading past the curve's ends.
float RocketsMovementData::GetMaximumHeight(float globeDistance) const {
    return maximumHeightCurve_.Evaluate(std::clamp(globeDistance, 0.0f, 1.0f));
}

float RocketsMovementData::GetSteepness(float globeDistance) const {
    return steepnessCurve_.Evaluate(std::clamp(globeDistance, 0.0f, 1.0f));
}

void NullTrajectorization::GetTrajectory(const glm::vec3&, const glm::vec3&, Easings::Easing& easing) const {
    easing.SetupNull();
}

void OffensiveRocketTrajectorization::GetTrajectory(const glm::vec3& origin, const glm::vec3& destination,
                                                    Easings::Easing& easing) const {
    const float distance = Rockets::Offenders::RocketsUtility::GetGlobeDistance(origin, destination);
    const float height = movement_->GetMaximumHeight(distance);
    const float steepness = movement_->GetSteepness(distance);
    const auto [c1, c2] = Bezier::GetMiddleControlsCubic(origin, destination, height);
    // Steepness 1 gives k = 0 and leaves the controls alone; 0.5 moves each a quarter of the way
    // to the other; 0 gives 0.5 and they meet. Both move equally, so their sum, and with it the
    // curve's point at its halfway parameter, stays the same: steepness reshapes the flanks, not
    // the top. The clamp stops the controls from crossing or spreading apart.
    const float k = std::clamp((1.0f - steepness) * 0.5f, 0.0f, 1.0f);
    easing.SetupCubicBezier(origin, c1 + k * (c2 - c1), c2 + k * (c1 - c2), destination);
}

void DefensiveRocketTrajectorization::GetTrajectory(const glm::vec3& origin, const glm::vec3& destination,
                                                    Easings::Easing& easing) const {
    // Used as both inner controls, this point pulls the path strongly towards itself: it has six
    // eighths of the weight halfway along, and each end point one eighth.
    const glm::vec3 middle = VectorMath::SlerpClamped(origin, destination, 0.5f);
    easing.SetupCubicBezier(origin, middle, middle, destination);
}

void SphericalTrajectorization::GetTrajectory(const glm::vec3& origin, const glm::vec3& destination,
                                              Easings::Easing& easing) const {
    easing.SetupSlerp(origin, destination);
}

void StraightTrajectorization::GetTrajectory(const glm::vec3& origin, const glm::vec3& destination,
                                             Easings::Easing& easing) const {
    easing.SetupLinear(origin, destination);
}

void PlaneTrajectorization::GetTrajectory(const glm::vec3& origin, const glm::vec3& destination,
                                          Easings::Easing& easing) const {
    // Lifted along the destination's own direction; a destination at the centre has none.
    const float length = glm::length(destination);
    // Scaling by 1 + height / length adds exactly the height: a destination 10 from the centre
    // with a height of 2 is scaled by 1.2 and ends 12 away. The origin is not lifted.
    const glm::vec3 end = length > 0.0f ? destination * (1.0f + movement_->Height() / length) : destination;
    easing.SetupSlerp(origin, end);
}

void QuadraticBezierDirectionalTrajectorization::GetTrajectory(const glm::vec3& origin,
                                                               const glm::vec3& destination,
                                                               const glm::vec3& direction,
                                                               Easings::Easing& easing) const {
    // Normalizing makes Strength alone set the distance, whatever the length of direction. The
    // path leaves the origin towards this point and bends to the destination without having to
    // pass through it; a larger Strength gives a wider bend.
    const glm::vec3 control = origin + VectorMath::Normalize(direction) * data_.Strength;
    easing.SetupQuadraticBezier(origin, control, destination);
}

}  // namespace Quorvel::Trajectories
