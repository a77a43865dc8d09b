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
        : _intensity(intensity),
          _roughness(roughness),
          _time(time),
          _shakeCurve(std::move(shakeCurve)),
          _maxDistance(maxDistance),
          _distanceCurve(std::move(distanceCurve)) {}

    float Intensity() const { return _intensity; }
    float Roughness() const { return _roughness; }
    float Time() const { return _time; }
    const Engine::AnimationCurve& ShakeCurve() const { return _shakeCurve; }
    float MaxDistance() const { return _maxDistance; }
    const Engine::AnimationCurve& DistanceCurve() const { return _distanceCurve; }

    // What stands in for a preset that is not authored: a mid-sized blast, fading out over
    // its time and over a quarter of the globe.
    static ScreenshakePreset Default() {
        return ScreenshakePreset(0.5f, 7.0f, 0.8f, Engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 0.0f}}),
                                 90.0f, Engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 0.0f}}));
    }

private:
    float _intensity;
    float _roughness;
    float _time;
    Engine::AnimationCurve _shakeCurve;
    float _maxDistance;
    Engine::AnimationCurve _distanceCurve;
};

}  // namespace Quorvel::Screenshakes
