#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "reactive/Subscription.h"

namespace Quorvel::Engine {

// The phases of one frame, in the order they run.
enum class FramePhase { Update = 0, Routines = 1, LateUpdate = 2 };

// Deadlines of paced frames: each follows the one before by the frame's share of a second,
// so oversleeping does not add up; a frame that begins more than a share late starts the
// deadlines again from its own start instead of rushing to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // The time the next frame waits for; none before the first paced frame.
    std::optional<Clock::time_point> Deadline() const { return deadline_; }
    // A frame aiming at `framesPerSecond` (more than 0) begins at `now`, after its wait.
    void FrameBegins(Clock::time_point now, int framesPerSecond);
    // Unpaced frames: the next paced one starts the deadlines again.
    void Reset() { deadline_.reset(); }

private:
    std::optional<Clock::time_point> deadline_;
};

// The headless frame driver: the frame clock and the per-frame callbacks.
// Each frame runs every Update callback, then every Routines callback, then every
// LateUpdate callback, each phase in registration order. A callback added during a
// frame first runs in the next frame; one removed during a frame is not called again.
// A callback that throws ends only its own call: the failure goes to the engine
// console and the frame goes on. Main thread only.
class FrameLoop {
public:
    using Callback = std::function<void(float deltaTime)>;

    FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // The callback runs once per frame in the phase until the subscription ends.
    Quor::Reactive::Subscription Add(FramePhase phase, Callback callback);

    // Runs one frame with this frame time in seconds.
    void Step(float deltaTime);
    // Runs `frames` frames of `deltaTime` each.
    void StepFrames(int frames, float deltaTime);
    // Runs one frame timed by the clock: the fixed step when one is set (at once, unpaced),
    // else the real time since the previous RunFrame (at most MaximumDeltaTime). With a
    // target frame rate it first waits for the frame's deadline: deadlines follow one
    // another by the frame's share of a second, so oversleeping does not add up; a frame
    // that falls more than a share behind starts the deadlines again from now.
    void RunFrame();

    // A fixed frame time for tests and benchmarks; nullopt returns to real time.
    void SetFixedStep(std::optional<float> seconds) { fixedStep_ = seconds; }
    std::optional<float> FixedStep() const { return fixedStep_; }
    // Frames per second that RunFrame aims at; 0 or less runs as fast as it can.
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    int TargetFrameRate() const { return targetFrameRate_; }

    // The frame time of the running (or last) frame, in seconds.
    float DeltaTime() const { return deltaTime_; }
    // Frames begun so far; the first frame is number 1.
    std::uint64_t FrameCount() const { return frameCount_; }
    // Sum of all frame times so far, in seconds.
    double Time() const { return time_; }

    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

private:
    struct Core;
    std::shared_ptr<Core> core_;
    std::optional<float> fixedStep_;
    int targetFrameRate_ = 0;
    float deltaTime_ = 0.0f;
    std::uint64_t frameCount_ = 0;
    double time_ = 0.0;
    std::optional<std::chrono::steady_clock::time_point> lastFrame_;
    FramePacer pacer_;
};

}  // namespace Quorvel::Engine
