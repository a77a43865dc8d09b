/*
 * Runs a handler once, whether it comes before or after completion.
 */
#include "engine/Scene/EngineAsyncOperation.h"

namespace Quorvel::Engine {

Quor::Reactive::Subscription EngineAsyncOperation::OnCompleted(
    std::function<void(EngineAsyncOperation&)> handler) {
    if (done_) {
        handler(*this);
        return {};
    }
    return completed_.Subscribe(std::move(handler));
}

void EngineAsyncOperation::Complete(std::string error) {
    if (done_) {
        return;
    }
    // Set before the raise, so a handler that subscribes or completes again meets a finished
    // operation.
    done_ = true;
    progress_ = 1.0f;
    error_ = std::move(error);
    completed_.Raise(*this);
    completed_.Clear();
}

}  // namespace Quorvel::Engine
