#pragma once

#include <memory>
#include <vector>

#include "async-loading/IAsyncInitializable.h"
#include "reactive/IDisposable.h"
#include "reactive/Observable.h"
#include "reactive/Subscription.h"

namespace Quorvel::AsyncLoading {

// The combined progress of several initializers: once every item has reported, each
// change gives the sum of item progress x (1 / item count), in item order. The stream
// completes when the value reaches 1 (within a relative 1e-6). Items report on the main
// thread, so subscribers hear on it too. An empty list stands at 1 and is complete.
class ProgressReactiveProperty final : public Quor::Reactive::IObservable<float>,
                                       public Quor::Reactive::IDisposable {
public:
    explicit ProgressReactiveProperty(
        const std::vector<std::shared_ptr<IAsyncInitializable>>& initializables);
    ProgressReactiveProperty(const ProgressReactiveProperty&) = delete;
    ProgressReactiveProperty& operator=(const ProgressReactiveProperty&) = delete;
    ~ProgressReactiveProperty() override { Dispose(); }

    float Value() const { return value_; }
    bool HasValue() const { return true; }
    bool IsCompleted() const { return subject_.IsCompleted(); }

    // Stores the value, emits it, and completes the stream at 1.
    void OnNext(float value);

    // Like every progress stream, it gives a new subscriber its current value at once (and
    // its completion, once complete): a combined progress nested in another one is followed
    // from where it stands.
    using Quor::Reactive::IObservable<float>::Subscribe;
    Quor::Reactive::Subscription Subscribe(Quor::Reactive::Observer<float> observer) override {
        if (observer.onNext) {
            observer.onNext(value_);
        }
        return subject_.Subscribe(std::move(observer));
    }
    // Stops following the items.
    void Dispose() override;

private:
    void OnItemProgress(std::size_t index, float progress);

    std::vector<Quor::Reactive::Subscription> subscriptions_;
    std::vector<float> latest_;
    std::vector<bool> reported_;
    std::size_t reportedCount_ = 0;
    Quor::Reactive::Subject<float> subject_;
    float progressMultiplier_;
    float value_ = 0.0f;
};

}  // namespace Quorvel::AsyncLoading
