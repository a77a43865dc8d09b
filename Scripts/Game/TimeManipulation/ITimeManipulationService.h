#pragma once

namespace Quorvel::Game::TimeManipulation {

// The one match service that sets the time scale: normal, fast forward or slowed down.
class ITimeManipulationService {
public:
    virtual ~ITimeManipulationService() = default;
    virtual bool IsFastForwarded() const = 0;
    virtual void FastForward() = 0;
    // Slows the match to the local superpower's "MenuTimescale" effect.
    virtual void SlowDown() = 0;
    // Back to normal speed.
    virtual void Reset() = 0;
};

}  // namespace Quorvel::Game::TimeManipulation
