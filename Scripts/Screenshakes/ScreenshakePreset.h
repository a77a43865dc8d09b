#pragma once

#include "engine/Animation/AnimationCurve.h"

namespace Quorvel::Screenshakes {

// How one kind of event shakes the view: peak strength, noise speed, duration in game
// seconds, the strength over normalized time and over the angle to the camera around the
// globe's centre (divided by MaxDistance degrees).
class ScreenshakePreset {
public:
    ScreenshakePreset(float intensity, float roughness, float time, Engine::AnimationCurve shakeCurve,
                      float maxDistance, Engine::AnimationCurve distanceCurve)
        : intensity_(intensity),
          roughness_(roughness),
          time_(time),
          shakeCurve_(std::move(shakeCurve)),
          maxDistance_(maxDistance),
          distanceCurve_(std::move(distanceCurve)) {}

    float Intensity() const { return intensity_; }
    float Roughness() const { return roughness_; }
    float Time() const { return time_; }
    const Engine::AnimationCurve& ShakeCurve() const { return shakeCurve_; }
    float MaxDistance() const { return maxDistance_; }
    const Engine::AnimationCurve& DistanceCurve() const { return distanceCurve_; }

    // What stands in for a preset that is not authored: a mid-sized blast, fading out over
    // its time and over a quarter of the globe.
    static ScreenshakePreset Default() {
        return ScreenshakePreset(0.5f, 7.0f, 0.8f, Engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 0.0f}}),
                                 90.0f, Engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 0.0f}}));
    }

private:
    float intensity_;
    float roughness_;
    float time_;
    Engine::AnimationCurve shakeCurve_;
    float maxDistance_;
    Engine::AnimationCurve distanceCurve_;
};

}  // namespace Quorvel::Screenshakes
