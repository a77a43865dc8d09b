#include "engine-utilities/AsyncOperationExtension.h"

namespace Quorvel::Utilities {

void AsyncOperationExtension::AsyncOperationAwaiter::OnCompleted(std::function<void()> continuation) const {
    // The operation owns the handler until it completes, then drops it.
    operation_
        ->OnCompleted(
            [continuation = std::move(continuation)](Engine::EngineAsyncOperation&) { continuation(); })
        .Release();
}

const std::shared_ptr<Engine::EngineAsyncOperation>& AsyncOperationExtension::Empty() {
    static const auto empty = std::make_shared<Engine::EngineAsyncOperation>();
    return empty;
}

}  // namespace Quorvel::Utilities
