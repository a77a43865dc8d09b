#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Quorvel::PersistentData::Threading {

// A fixed set of worker threads taking jobs first come, first served. Destruction runs
// the jobs already posted, then joins the threads, so a started file write is finished.
// A job may drop the last reference to the pool: that thread then finishes on its own.
class WorkerPool {
public:
    explicit WorkerPool(std::size_t threadCount = 2);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Post(std::function<void()> job);

private:
    struct Queue {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<std::function<void()>> jobs;
        bool stopping = false;
    };
    static void Work(const std::shared_ptr<Queue>& queue);

    std::shared_ptr<Queue> queue_;
    std::vector<std::thread> threads_;
};

}  // namespace Quorvel::PersistentData::Threading
