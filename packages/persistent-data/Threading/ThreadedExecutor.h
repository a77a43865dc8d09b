#pragma once

#include <functional>
#include <memory>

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

private:
    MainThreadQueue mainThread_;
    WorkerPool workers_;
};

}  // namespace Quorvel::PersistentData::Threading
