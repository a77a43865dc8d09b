/*
 * Sends jobs to a worker pool or to the main thread's queue, and counts the unfinished worker jobs
 * so that a caller can wait until none is left.
 */
#include "persistent-data/Threading/ThreadedExecutor.h"

#include <utility>

namespace Quorvel::PersistentData::Threading {

ThreadedExecutor::ThreadedExecutor(MainThreadQueue mainThread, std::size_t workerThreads)
    : mainThread_(std::move(mainThread)), jobs_(std::make_shared<Jobs>()), workers_(workerThreads) {}

void ThreadedExecutor::RunOnWorker(std::function<void()> job) {
    {
        std::lock_guard lock(jobs_->mutex);
        // Counted before posting, so a wait that starts now includes a job still in the queue.
        ++jobs_->unfinished;
    }
    workers_.Post([jobs = jobs_, job = std::move(job)]() mutable {
        // Counted as finished once it ran and dropped what it held, also when it throws.
        struct Finish {
            Jobs& jobs;
            std::function<void()>& job;
            ~Finish() {
                // Dropped before the count falls, so a woken waiter finds the job's captures
                // released.
                job = nullptr;
                {
                    std::lock_guard lock(jobs.mutex);
                    --jobs.unfinished;
                    jobs.ended = true;
                }
                jobs.idle.notify_all();
            }
        } finish{*jobs, job};
        job();
    });
}

void ThreadedExecutor::RunOnMainThread(std::function<void()> job) {
    mainThread_(std::move(job));
}

bool ThreadedExecutor::WaitForWorkers() {
    std::unique_lock lock(jobs_->mutex);
    jobs_->idle.wait(lock, [this] { return jobs_->unfinished == 0; });
    // Tells whether a job ended since the last call: true after two jobs, then false until another
    // ends.
    return std::exchange(jobs_->ended, false);
}

}  // namespace Quorvel::PersistentData::Threading
