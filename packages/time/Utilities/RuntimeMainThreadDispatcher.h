#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "reactive/IDisposable.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Utilities {

// A queue of actions that any thread may fill and that runs on the main thread, in the
// order queued, once per frame on the real-time side of the loop (so also while paused).
// Actions queued during a drain run in the same drain. An action that throws ends that
// drain; the rest stay queued for the next frame.
class RuntimeMainThreadDispatcher final : public Quor::QuorTime::Update::IUpdateable,
                                          public Quor::Reactive::IDisposable {
public:
    explicit RuntimeMainThreadDispatcher(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> updateManager);
    RuntimeMainThreadDispatcher(const RuntimeMainThreadDispatcher&) = delete;
    RuntimeMainThreadDispatcher& operator=(const RuntimeMainThreadDispatcher&) = delete;
    ~RuntimeMainThreadDispatcher() override;

    // Thread-safe.
    void RunOnMainThread(std::function<void()> action);

    void OnUpdate(float deltaTime) override;
    void Dispose() override;

private:
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> updateManager_;
    std::mutex mutex_;
    std::deque<std::function<void()>> runOnMainThread_;
};

}  // namespace Quorvel::Utilities
