#pragma once

#include <utility>

#include "Data/ScriptableData/AnimationCurve.h"

namespace Quorvel::Trajectories {

// How rockets' arcs are shaped over the globe distance (central angle / 180 degrees).
class IRocketsMovementData {
public:
    virtual ~IRocketsMovementData() = default;
    // Height of the arc's top above the globe, in world units.
    virtual float GetMaximumHeight(float globeDistance) const = 0;
    // How steeply the rocket climbs, 0 (a flat arc) to 1.
    virtual float GetSteepness(float globeDistance) const = 0;
};

// The two authored curves, read at the globe distance clamped to [0, 1].
class RocketsMovementData final : public IRocketsMovementData {
public:
    RocketsMovementData(Data::ScriptableData::AnimationCurve maximumHeightCurve,
                        Data::ScriptableData::AnimationCurve steepnessCurve)
        : maximumHeightCurve_(std::move(maximumHeightCurve)), steepnessCurve_(std::move(steepnessCurve)) {}

    float GetMaximumHeight(float globeDistance) const override;
    float GetSteepness(float globeDistance) const override;

private:
    Data::ScriptableData::AnimationCurve maximumHeightCurve_;
    Data::ScriptableData::AnimationCurve steepnessCurve_;
};

// The cruising height of planes above the globe, in world units.
class IPlaneMovementData {
public:
    virtual ~IPlaneMovementData() = default;
    virtual float Height() const = 0;
};

class PlaneMovementData final : public IPlaneMovementData {
public:
    explicit PlaneMovementData(float height) : height_(height) {}
    float Height() const override { return height_; }

private:
    float height_;
};

// The directional path's control point lies this far from its origin, in world units.
struct DirectionalTrajectoryData {
    float Strength = 0.0f;
};

}  // namespace Quorvel::Trajectories
