#pragma once

#include <functional>
#include <memory>

#include "engine/Scene/EngineAsyncOperation.h"

namespace Quorvel::Utilities {

// Awaiting the engine's asynchronous operations (scene loads and unloads).
class AsyncOperationExtension {
public:
    // Waits for one engine operation; the continuation runs on the main thread, as part
    // of the frame in which the operation completes.
    class AsyncOperationAwaiter {
    public:
        explicit AsyncOperationAwaiter(std::shared_ptr<Engine::EngineAsyncOperation> operation)
            : operation_(std::move(operation)) {}

        bool IsCompleted() const { return operation_->IsDone(); }
        const std::shared_ptr<Engine::EngineAsyncOperation>& GetResult() const { return operation_; }
        // Runs the continuation when the operation completes (at once when it is done).
        void OnCompleted(std::function<void()> continuation) const;

    private:
        std::shared_ptr<Engine::EngineAsyncOperation> operation_;
    };

    static AsyncOperationAwaiter GetAwaiter(std::shared_ptr<Engine::EngineAsyncOperation> operation) {
        return AsyncOperationAwaiter(std::move(operation));
    }

    // The one placeholder operation that stands before the engine has started the real
    // one: never done, progress 0.
    static const std::shared_ptr<Engine::EngineAsyncOperation>& Empty();
};

}  // namespace Quorvel::Utilities
