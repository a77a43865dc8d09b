#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace Quorvel::PersistentData::Threading {

// A one-permit semaphore that never blocks: Acquire hands the permit to its callback at
// once when free, otherwise when every earlier waiter has released it (request order).
// The callback runs on the thread that acquires or releases. Thread-safe.
class AsyncSlot {
public:
    void Acquire(std::function<void()> onAcquired);
    void Release();

    bool IsHeld() const;
    std::size_t WaitingCount() const;

private:
    mutable std::mutex mutex_;
    bool held_ = false;
    std::deque<std::function<void()>> waiters_;
};

}  // namespace Quorvel::PersistentData::Threading
