#pragma once

#include <memory>
#include <vector>

#include "async-loading/IAsyncInitializable.h"
#include "async-loading/ILateInitializable.h"
#include "async-loading/ILoadingProgress.h"
#include "async-loading/ProgressReactiveProperty.h"
#include "di/IInitializable.h"
#include "reactive/IDisposable.h"
#include "reactive/Liveness.h"

namespace Quorvel::AsyncLoading {

// A start-up sequence: awaits its steps one after the other, logs each Error result as
// "Failed to initialize <step type>" followed by the failure, and goes on whatever the
// outcome; then initializes the late initializers in order. A step that is already
// complete continues the sequence at once. A step or late initializer that throws is
// logged the same way (the message, then the failure) and the sequence goes on, so
// start-up always reaches its late initializers.
class AsyncInitializerBase : public Quor::DI::IInitializable,
                             public ILoadingProgress,
                             public Quor::Reactive::IDisposable {
public:
    explicit AsyncInitializerBase(std::vector<std::shared_ptr<ILateInitializable>> lateInitializables)
        : lateInitializables_(std::move(lateInitializables)) {}
    AsyncInitializerBase(const AsyncInitializerBase&) = delete;
    AsyncInitializerBase& operator=(const AsyncInitializerBase&) = delete;

    // Starts the sequence; called once by the container when it has been built.
    void Initialize() override;
    Quor::Reactive::IObservable<float>* Progress() override { return progress_.get(); }
    void Dispose() override;

    // True once the late initializers have run.
    bool IsComplete() const { return complete_; }

protected:
    virtual std::vector<std::shared_ptr<IAsyncInitializable>> GetInitializationOrder() = 0;

private:
    void RunStep(std::size_t index);

    std::vector<std::shared_ptr<ILateInitializable>> lateInitializables_;
    std::vector<std::shared_ptr<IAsyncInitializable>> steps_;
    std::unique_ptr<ProgressReactiveProperty> progress_;
    bool complete_ = false;
    // A step that completes after this object is gone must not continue its sequence.
    Quor::Reactive::LivenessToken alive_;
};

}  // namespace Quorvel::AsyncLoading
