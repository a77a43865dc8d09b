#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>

#include "persistent-data/Threading/IExecutor.h"
#include "persistent-data/Threading/WorkerPool.h"

namespace Quorvel::PersistentData::Threading {

// Worker jobs on a pool of its own; main-thread jobs handed to the application's
// main-thread queue.
class ThreadedExecutor final : public IExecutor {
public:
    using MainThreadQueue = std::function<void(std::function<void()>)>;

    ThreadedExecutor(MainThreadQueue mainThread, std::size_t workerThreads = 1);

    void RunOnWorker(std::function<void()> job) override;
    void RunOnMainThread(std::function<void()> job) override;

    // Blocks until every job given to the workers so far, and every job those gave them, has
    // run; what they handed to the main thread is then queued there. True when a job ended
    // since the last call. For runs whose frames must not depend on the workers' speed.
    bool WaitForWorkers();

private:
    // Shared with the jobs: a job may outlive the executor it was given to.
    struct Jobs {
        std::mutex mutex;
        std::condition_variable idle;
        std::size_t unfinished = 0;
        bool ended = false;
    };

    MainThreadQueue mainThread_;
    std::shared_ptr<Jobs> jobs_;
    // Last: destroyed first, so the jobs still queued run while the rest exists.
    WorkerPool workers_;
};

}  // namespace Quorvel::PersistentData::Threading
