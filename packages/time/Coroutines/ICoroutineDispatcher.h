#pragma once

#include <cstdint>
#include <functional>

#include "engine/Frame/Routine.h"

namespace Quor::QuorTime::Coroutines {

using JobDoneCallback = std::function<void(std::int64_t jobId)>;

// Runs resumable routines as jobs with 64-bit ids.
class ICoroutineDispatcher {
public:
    virtual ~ICoroutineDispatcher() = default;
    // Starts the routine (its first step runs inside this call) and returns the job id.
    // When the routine ends by itself the id is forgotten, then doneCallback (if any) runs.
    virtual std::int64_t Run(Quorvel::Engine::Routine coroutine, JobDoneCallback doneCallback = nullptr) = 0;
    // As Run, but before every step the job waits, a frame at a time, while paused.
    virtual std::int64_t RunPausable(Quorvel::Engine::Routine coroutine,
                                     JobDoneCallback doneCallback = nullptr) = 0;
    // Stops a recorded job without its done callback; false for an id not recorded.
    virtual bool Stop(std::int64_t id) = 0;
    // True when the id is not recorded (never started, ended or stopped).
    virtual bool IsDone(std::int64_t jobId) const = 0;
};

}  // namespace Quor::QuorTime::Coroutines
