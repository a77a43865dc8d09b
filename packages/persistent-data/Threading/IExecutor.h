#pragma once

#include <functional>

namespace Quorvel::PersistentData::Threading {

// Where the container syncer runs its steps: file waits on a worker thread, everything
// that touches the records on the main thread. Tests drive a manual one step by step.
class IExecutor {
public:
    virtual ~IExecutor() = default;
    virtual void RunOnWorker(std::function<void()> job) = 0;
    // Queued for the main thread's next drain, also when called on the main thread.
    virtual void RunOnMainThread(std::function<void()> job) = 0;
};

}  // namespace Quorvel::PersistentData::Threading
