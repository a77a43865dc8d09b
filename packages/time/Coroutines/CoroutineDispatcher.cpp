/*
 * Wraps each routine so that its normal end reports back, and keeps a record per job until then.
 * Run and RunPausable both go through Start, which differs only in the wrapper it picks. A record
 * present in jobs_ means the job is not done; finishing, Stop and StopAll each remove it.
 */
#include "time/Coroutines/CoroutineDispatcher.h"

namespace Quor::QuorTime::Coroutines {

using Quorvel::Engine::NextFrame;
using Quorvel::Engine::Routine;
using Quorvel::Engine::RoutineHandle;

std::atomic<std::int64_t> CoroutineDispatcher::lastJobId_{1};

namespace {

// Hands on every wait of the caller's routine; when it ends, reports the job done.
Routine PlainWrapper(Routine routine, std::int64_t id, std::function<void(std::int64_t)> done) {
    while (routine.Step()) {
        co_yield routine.Current();
    }
    // Reached only when the routine runs to its end: an exception from Step leaves the wrapper
    // first, so the job's record stays.
    done(id);
}

// As the plain wrapper, but holds the routine between steps while the token is paused,
// so a pause never lands inside a step nor stretches a wait already under way.
Routine PausableWrapper(Routine routine, const TimeControl::IPausable* pauseToken, std::int64_t id,
                        std::function<void(std::int64_t)> done) {
    for (;;) {
        // Checked again before every step, so a pause set during a wait takes effect once that
        // wait is over.
        while (pauseToken->IsPaused()) {
            co_yield NextFrame{};
        }
        if (!routine.Step()) {
            break;
        }
        co_yield routine.Current();
    }
    done(id);
}

}  // namespace

CoroutineDispatcher::CoroutineDispatcher(std::shared_ptr<Quorvel::Engine::FrameLoop> frames)
    : frames_(std::move(frames)), runner_(*frames_) {}

std::int64_t CoroutineDispatcher::Run(Routine coroutine, JobDoneCallback doneCallback) {
    return Start(std::move(coroutine), nullptr, std::move(doneCallback));
}

std::int64_t CoroutineDispatcher::RunPausable(Routine coroutine, JobDoneCallback doneCallback) {
    // The dispatcher is itself the pause token, so one flag holds all its pausable jobs.
    return Start(std::move(coroutine), this, std::move(doneCallback));
}

std::int64_t CoroutineDispatcher::Start(Routine coroutine, const TimeControl::IPausable* pauseToken,
                                        JobDoneCallback doneCallback) {
    auto done = [this, callback = std::move(doneCallback)](std::int64_t id) {
        // Erased before the callback runs, so IsDone is already true inside it.
        jobs_.erase(id);
        if (callback) {
            callback(id);
        }
    };
    const std::int64_t id = ++lastJobId_;
    // Recorded before the runner starts the wrapper, because the first step may already finish or
    // stop the job and must find the record. The handle is filled in afterwards if the record is
    // still there.
    jobs_[id] = CoroutineJob{id, RoutineHandle(), pauseToken, nullptr};
    Routine wrapper = pauseToken != nullptr
                          ? PausableWrapper(std::move(coroutine), pauseToken, id, std::move(done))
                          : PlainWrapper(std::move(coroutine), id, std::move(done));
    RoutineHandle handle = runner_.Start(std::move(wrapper));
    if (auto it = jobs_.find(id); it != jobs_.end()) {
        it->second.Coroutine = std::move(handle);
    } else if (handle.IsRunning()) {
        // Stopped during its own first step, before it had a handle to stop.
        runner_.Stop(handle);
    }
    return id;
}

bool CoroutineDispatcher::Stop(std::int64_t id) {
    auto it = jobs_.find(id);
    if (it == jobs_.end()) {
        return false;
    }
    // Copied out because the erase destroys the record that holds it.
    RoutineHandle handle = it->second.Coroutine;
    jobs_.erase(it);
    runner_.Stop(handle);
    return true;
}

bool CoroutineDispatcher::IsDone(std::int64_t jobId) const {
    return !jobs_.contains(jobId);
}

RoutineHandle CoroutineDispatcher::WaitFor(Routine coroutine) {
    auto id = Run(std::move(coroutine));
    auto it = jobs_.find(id);
    // A job that ended within its first step has no record left, so the caller gets an empty
    // handle.
    return it != jobs_.end() ? it->second.WaitForCompletion() : RoutineHandle();
}

RoutineHandle CoroutineDispatcher::WaitForPausable(Routine coroutine) {
    auto id = RunPausable(std::move(coroutine));
    auto it = jobs_.find(id);
    return it != jobs_.end() ? it->second.WaitForCompletion() : RoutineHandle();
}

void CoroutineDispatcher::StopAll() {
    // The records are moved to a local first, so the loop does not walk jobs_ while a stop might
    // change it.
    auto jobs = std::move(jobs_);
    jobs_.clear();
    for (auto& [id, job] : jobs) {
        runner_.Stop(job.Coroutine);
    }
}

}  // namespace Quor::QuorTime::Coroutines
