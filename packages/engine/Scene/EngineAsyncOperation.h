#pragma once

#include <functional>
#include <memory>
#include <string>

#include "reactive/Event.h"

namespace Quorvel::Engine {

// An asynchronous operation of the engine (a scene load or unload, an asset load): a
// done flag, a progress from 0 to 1, an error text when it failed, and a completion
// event raised once, on the main thread. Live in std::shared_ptr.
class EngineAsyncOperation {
public:
    EngineAsyncOperation() = default;
    EngineAsyncOperation(const EngineAsyncOperation&) = delete;
    EngineAsyncOperation& operator=(const EngineAsyncOperation&) = delete;
    virtual ~EngineAsyncOperation() = default;

    bool IsDone() const { return done_; }
    float Progress() const { return progress_; }
    bool Failed() const { return done_ && !error_.empty(); }
    // Empty unless the operation failed.
    const std::string& Error() const { return error_; }

    // A scene load holds at 0.9 until activation is allowed (default: allowed).
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

    // Runs the handler once the operation is done: at once when it already is.
    Quor::Reactive::Subscription OnCompleted(std::function<void(EngineAsyncOperation&)> handler);

    // The producer side (the engine's managers and catalogues).
    void SetProgress(float progress) { progress_ = progress; }
    // Marks the operation done (failed when `error` is not empty) and raises completion.
    // Later calls change nothing.
    void Complete(std::string error = {});

private:
    Quor::Reactive::Event<EngineAsyncOperation&> completed_;
    bool done_ = false;
    bool allowActivation_ = true;
    float progress_ = 0.0f;
    std::string error_;
};

}  // namespace Quorvel::Engine
