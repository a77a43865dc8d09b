#pragma once

#include <atomic>
#include <memory>
#include <unordered_map>

#include "engine/Frame/FrameLoop.h"
#include "engine/Frame/RoutineRunner.h"
#include "reactive/IDisposable.h"
#include "time/Coroutines/CoroutineJob.h"
#include "time/Coroutines/ICoroutineDispatcher.h"
#include "time/TimeControl/IPausable.h"

namespace Quor::QuorTime::Coroutines {

// Runs routines as jobs on a routine runner of its own. Job ids come from one
// process-wide counter: the first job of a run gets id 2 and no id is used twice.
// A routine that fails during a step is ended and logged by the runner; its job stays
// recorded (IsDone false) until Stop or StopAll. Disposing it stops every job: a routine that
// waits for ever may hold what holds the dispatcher, and the scope would outlive its end.
// Main thread only.
class CoroutineDispatcher final : public ICoroutineDispatcher,
                                  public TimeControl::IPausable,
                                  public Reactive::IDisposable {
public:
    explicit CoroutineDispatcher(std::shared_ptr<Quorvel::Engine::FrameLoop> frames);
    CoroutineDispatcher(const CoroutineDispatcher&) = delete;
    CoroutineDispatcher& operator=(const CoroutineDispatcher&) = delete;

    std::int64_t Run(Quorvel::Engine::Routine coroutine, JobDoneCallback doneCallback = nullptr) override;
    std::int64_t RunPausable(Quorvel::Engine::Routine coroutine,
                             JobDoneCallback doneCallback = nullptr) override;
    bool Stop(std::int64_t id) override;
    bool IsDone(std::int64_t jobId) const override;

    bool IsPaused() const override { return isPaused_; }
    void SetIsPaused(bool paused) override { isPaused_ = paused; }

    // Start a job without a done callback and give what another routine yields to wait for it.
    Quorvel::Engine::RoutineHandle WaitFor(Quorvel::Engine::Routine coroutine);
    Quorvel::Engine::RoutineHandle WaitForPausable(Quorvel::Engine::Routine coroutine);
    // Stops every recorded job and forgets all ids; no done callbacks.
    void StopAll();
    void Dispose() override { StopAll(); }

private:
    std::int64_t Start(Quorvel::Engine::Routine coroutine, const TimeControl::IPausable* pauseToken,
                       JobDoneCallback doneCallback);

    static std::atomic<std::int64_t> lastJobId_;

    std::shared_ptr<Quorvel::Engine::FrameLoop> frames_;
    std::unordered_map<std::int64_t, CoroutineJob> jobs_;
    bool isPaused_ = false;
    // Last: its routines go before the records they may touch.
    Quorvel::Engine::RoutineRunner runner_;
};

}  // namespace Quor::QuorTime::Coroutines
