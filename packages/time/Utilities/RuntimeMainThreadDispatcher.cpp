/*
 * Hands work from other threads to the loop by draining a locked queue on each tick. Dispose only
 * queues the unsubscription, while the destructor detaches at once because the object is about to
 * vanish.
 */
#include "time/Utilities/RuntimeMainThreadDispatcher.h"

namespace Quorvel::Utilities {

RuntimeMainThreadDispatcher::RuntimeMainThreadDispatcher(
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> updateManager)
    : updateManager_(std::move(updateManager)) {
    updateManager_->Subscribe(*this);
}

RuntimeMainThreadDispatcher::~RuntimeMainThreadDispatcher() {
    updateManager_->Detach(*this);
}

void RuntimeMainThreadDispatcher::RunOnMainThread(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    runOnMainThread_.push_back(std::move(action));
}

void RuntimeMainThreadDispatcher::OnUpdate(float /*deltaTime*/) {
    for (;;) {
        // Declared outside the locked block so that the action runs unlocked and may itself queue
        // more without deadlock.
        std::function<void()> action;
        {
            std::lock_guard lock(mutex_);
            if (runOnMainThread_.empty()) {
                return;
            }
            action = std::move(runOnMainThread_.front());
            // Removed before it runs, so a throwing action isn't repeated.
            runOnMainThread_.pop_front();
        }
        if (action) {
            action();
        }
    }
}

void RuntimeMainThreadDispatcher::Dispose() {
    updateManager_->Unsubscribe(*this);
}

}  // namespace Quorvel::Utilities
