#pragma once

#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "persistent-data/IO/IPersistentDataIO.h"
#include "persistent-data/Threading/IExecutor.h"

namespace Quorvel::Testing {

// Runs nothing until the test says so: worker and main-thread jobs wait in two queues.
class ManualExecutor final : public PersistentData::Threading::IExecutor {
public:
    void RunOnWorker(std::function<void()> job) override {
        std::lock_guard lock(mutex_);
        worker_.push_back(std::move(job));
    }
    void RunOnMainThread(std::function<void()> job) override {
        std::lock_guard lock(mutex_);
        main_.push_back(std::move(job));
    }

    // Runs every job queued so far and every job they queue, until both queues are empty.
    void RunAll() {
        // Main-thread jobs go first: the worker queue is tried only when the main queue is empty,
        // and after every job the main queue is tried again. With A on main, B on worker and A
        // queueing C on main, the order is A, C, B.
        while (RunNext(main_) || RunNext(worker_)) {
        }
    }
    // One main-thread drain: the jobs queued before it began.
    void DrainMain() {
        // The count is taken once, so jobs queued during the drain stay for a later call, as do
        // all worker jobs.
        std::size_t count = Size(main_);
        for (std::size_t i = 0; i < count; ++i) {
            RunNext(main_);
        }
    }

private:
    std::size_t Size(const std::deque<std::function<void()>>& queue) {
        std::lock_guard lock(mutex_);
        return queue.size();
    }
    bool RunNext(std::deque<std::function<void()>>& queue) {
        std::function<void()> job;
        {
            std::lock_guard lock(mutex_);
            if (queue.empty()) {
                return false;
            }
            job = std::move(queue.front());
            queue.pop_front();
        }
        // Called after the lock is released, because jobs queue further jobs through the same
        // non-recursive mutex.
        job();
        return true;
    }

    std::mutex mutex_;
    std::deque<std::function<void()>> worker_;
    std::deque<std::function<void()>> main_;
};

// Container blobs in memory, every operation completing at once and recorded in order.
class FakeFileStore final : public PersistentData::IO::IPersistentDataIO {
public:
    using Result = AsyncLoading::Result;
    using BytesResult = PersistentData::IO::BytesResult;
    using Status = AsyncLoading::Status;

    // Keyed by container id. Tests fill and read these members directly, without the lock, which
    // fits jobs that run on the test's own thread.
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> setAside;
    std::vector<std::string> operations;
    bool failWrites = false;

    std::future<BytesResult> ReadDataAsync(const std::string& id) override {
        std::lock_guard lock(mutex_);
        // Recorded before the outcome is known, so failed and not-found operations are listed too.
        operations.push_back("read " + id);
        auto it = files.find(id);
        if (it == files.end()) {
            return Ready(BytesResult(Status::NotFound, {}));
        }
        return Ready(BytesResult::CreateOk(std::vector<std::uint8_t>(it->second.begin(), it->second.end())));
    }
    std::future<Result> WriteDataAsync(const std::string& id, std::vector<std::uint8_t> buffer) override {
        std::lock_guard lock(mutex_);
        operations.push_back("write " + id);
        if (failWrites) {
            // The error travels inside the result rather than being thrown, and the earlier
            // content of the file stays as it was.
            return Ready(Result(std::make_exception_ptr(std::runtime_error("disk full"))));
        }
        files[id] = std::string(buffer.begin(), buffer.end());
        return Ready(Result::CreateOk());
    }
    std::future<Result> RemoveDataAsync(const std::string& id) override {
        std::lock_guard lock(mutex_);
        operations.push_back("remove " + id);
        // Erasing by key returns 0 when there was no such file, which becomes NotFound.
        return Ready(files.erase(id) > 0 ? Result::CreateOk() : Result(Status::NotFound));
    }
    Result SetAsideData(const std::string& id) override {
        std::lock_guard lock(mutex_);
        operations.push_back("set aside " + id);
        auto it = files.find(id);
        if (it == files.end()) {
            return Result(Status::NotFound);
        }
        // Moves the blob out of files, so a later read finds nothing. An older copy under the same
        // id is replaced.
        setAside[id] = it->second;
        files.erase(it);
        return Result::CreateOk();
    }

private:
    template <class T>
    static std::future<T> Ready(T value) {
        std::promise<T> promise;
        promise.set_value(std::move(value));
        // The future shares ownership of the stored value, so it stays ready after the promise is
        // destroyed.
        return promise.get_future();
    }
    std::mutex mutex_;
};

}  // namespace Quorvel::Testing
