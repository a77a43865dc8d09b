/*
 * Runs posted jobs on threads that share one queue. Post appends under the mutex and wakes one
 * thread; Work takes the front job and runs it unlocked, so a job may itself post. The destructor
 * sets stopping, then wakes every thread.
 */
#include "persistent-data/Threading/WorkerPool.h"

#include <algorithm>

namespace Quorvel::PersistentData::Threading {

WorkerPool::WorkerPool(std::size_t threadCount) : queue_(std::make_shared<Queue>()) {
    // A count of 0 becomes 1, as a pool without threads would run nothing.
    threadCount = std::max<std::size_t>(threadCount, 1);
    threads_.reserve(threadCount);
    for (std::size_t i = 0; i < threadCount; ++i) {
        // Captures the queue, not the pool, so a detached thread can still use it.
        threads_.emplace_back([queue = queue_] { Work(queue); });
    }
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(queue_->mutex);
        queue_->stopping = true;
    }
    queue_->wake.notify_all();
    for (auto& thread : threads_) {
        if (thread.get_id() == std::this_thread::get_id()) {
            // Destroyed by one of its own jobs: that thread holds the queue and ends by itself.
            thread.detach();
        } else {
            thread.join();
        }
    }
}

void WorkerPool::Post(std::function<void()> job) {
    {
        std::lock_guard lock(queue_->mutex);
        queue_->jobs.push_back(std::move(job));
    }
    queue_->wake.notify_one();
}

void WorkerPool::Work(const std::shared_ptr<Queue>& queue) {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(queue->mutex);
            queue->wake.wait(lock, [&] { return queue->stopping || !queue->jobs.empty(); });
            // Stopping ends the loop only when nothing is queued: with 2 jobs left, both still
            // run.
            if (queue->jobs.empty()) {
                return;
            }
            job = std::move(queue->jobs.front());
            queue->jobs.pop_front();
        }
        job();
    }
}

}  // namespace Quorvel::PersistentData::Threading
