#pragma once

#include <functional>

#include "engine/Frame/FrameLoop.h"
#include "reactive/Subscription.h"

namespace Quorvel::Engine {

// Steps every live particle system (by the frame time times its simulation speed) and samples
// every live trail (by the frame time times the time scale it is given) in the late-update phase
// of each frame, after the frame's movements. One per scene that shows particles.
class ParticleSimulator {
public:
    using TimeScale = std::function<float()>;

    // Without `trailTimeScale` trails age in real time.
    explicit ParticleSimulator(FrameLoop& frames, TimeScale trailTimeScale = {});

    // One step of every live system and trail, as a frame does.
    static void StepAll(float deltaTime, float trailTimeScale = 1.0f);

private:
    TimeScale trailTimeScale_;
    Quor::Reactive::Subscription frame_;
};

}  // namespace Quorvel::Engine
