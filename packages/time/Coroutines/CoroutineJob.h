#pragma once

#include <cstdint>

#include "engine/Frame/Routine.h"
#include "time/Coroutines/ICoroutineDispatcher.h"
#include "time/TimeControl/IPausable.h"

namespace Quor::QuorTime::Coroutines {

class CoroutineDispatcher;

// The record of one running job.
struct CoroutineJob {
    std::int64_t Id = 0;
    Quorvel::Engine::RoutineHandle Coroutine;
    // Set only for pausable jobs: the dispatcher itself.
    const TimeControl::IPausable* PauseToken = nullptr;
    JobDoneCallback OnDone;

    // What another routine yields to wait until this job has finished.
    const Quorvel::Engine::RoutineHandle& WaitForCompletion() const { return Coroutine; }
};

}  // namespace Quor::QuorTime::Coroutines
