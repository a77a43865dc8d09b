#pragma once

namespace Quorvel::VisualEffects {

// A timed part of a visual effect unit, told the unit's effect time each game-time frame.
class IParticleSubEffect {
public:
    virtual ~IParticleSubEffect() = default;
    virtual void OnStart() = 0;
    // `currentTime`: the unit's effect time before this frame.
    virtual void OnUpdate(float currentTime) = 0;
};

}  // namespace Quorvel::VisualEffects
