/*
 * Checks that waiting for an executor's workers also covers jobs started by other jobs and the
 * work they hand to the main thread, and that a job may own the last reference to the executor. A
 * locked list stands in for the main thread and stores its jobs without running them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "persistent-data/Threading/ThreadedExecutor.h"

namespace {

using Quorvel::PersistentData::Threading::ThreadedExecutor;

struct MainQueue {
    std::mutex mutex;
    std::vector<std::function<void()>> jobs;

    // Takes the lock because workers may be appending at the same time.
    std::size_t Size() {
        std::lock_guard lock(mutex);
        return jobs.size();
    }
};

TEST(ThreadedExecutor, WaitingForTheWorkersCoversTheJobsTheyStartAndWhatTheyHandBack) {
    auto queue = std::make_shared<MainQueue>();
    auto executor = std::make_shared<ThreadedExecutor>([queue](std::function<void()> job) {
        std::lock_guard lock(queue->mutex);
        queue->jobs.push_back(std::move(job));
    });
    EXPECT_FALSE(executor->WaitForWorkers()) << "nothing ran yet";

    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    // Captures a plain pointer, so these jobs do not keep the executor alive; the test's own
    // reference outlasts them.
    executor->RunOnWorker([executor = executor.get(), open] {
        open.wait();
        executor->RunOnMainThread([] {});
        executor->RunOnWorker([executor] { executor->RunOnMainThread([] {}); });
    });
    // Opens the gate after a short delay, so that the wait below normally begins while the first
    // job is still blocked.
    std::thread opener([&gate] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gate.set_value();
    });
    EXPECT_TRUE(executor->WaitForWorkers());
    // One comes from the first job and one from the job it started. A wait covering just the first
    // could return with a single entry.
    EXPECT_EQ(queue->Size(), 2u) << "both jobs handed to the main thread are queued";
    EXPECT_FALSE(executor->WaitForWorkers()) << "no job ended since";
    opener.join();

    // A job that drops the last reference to its executor: counting it as finished touches
    // nothing that went with the executor.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::weak_ptr<ThreadedExecutor> weak = executor;
    // The lambda is mutable because it resets its own captured copy. It waits until the test has
    // let go, which makes that copy the last.
    executor->RunOnWorker([owner = executor, released]() mutable {
        released.wait();
        owner.reset();
    });
    executor.reset();
    release.set_value();
    while (!weak.expired()) {
        std::this_thread::yield();
    }
}

}  // namespace
