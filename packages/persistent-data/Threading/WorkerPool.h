#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Quorvel::PersistentData::Threading {

// A fixed set of worker threads taking jobs first come, first served. Destruction runs
// the jobs already posted, then joins the threads, so a started file write is finished.
class WorkerPool {
public:
    explicit WorkerPool(std::size_t threadCount = 2);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Post(std::function<void()> job);

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace Quorvel::PersistentData::Threading
