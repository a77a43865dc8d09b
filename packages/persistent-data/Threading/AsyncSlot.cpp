/*
 * Passes one permit from holder to holder in request order, running each callback outside the
 * mutex so that it may itself call Acquire or Release.
 */
#include "persistent-data/Threading/AsyncSlot.h"

#include <stdexcept>

namespace Quorvel::PersistentData::Threading {

void AsyncSlot::Acquire(std::function<void()> onAcquired) {
    {
        std::lock_guard lock(mutex_);
        if (held_) {
            waiters_.push_back(std::move(onAcquired));
            return;
        }
        held_ = true;
    }
    onAcquired();
}

void AsyncSlot::Release() {
    std::function<void()> next;
    {
        std::lock_guard lock(mutex_);
        if (!held_) {
            throw std::logic_error("AsyncSlot released while free");
        }
        if (waiters_.empty()) {
            held_ = false;
            return;
        }
        // held_ stays true during the hand-over, so an Acquire arriving before the callback runs
        // joins the queue.
        next = std::move(waiters_.front());
        waiters_.pop_front();
    }
    next();
}

bool AsyncSlot::IsHeld() const {
    std::lock_guard lock(mutex_);
    return held_;
}

std::size_t AsyncSlot::WaitingCount() const {
    std::lock_guard lock(mutex_);
    return waiters_.size();
}

}  // namespace Quorvel::PersistentData::Threading
