#pragma once

#include "async-loading/AsyncOperation.h"
#include "async-loading/Result.h"
#include "reactive/Observable.h"

namespace Quorvel::AsyncLoading {

// Start-up work that takes time: reports progress from 0 to 1 and ends in a result.
class IAsyncInitializable {
public:
    virtual ~IAsyncInitializable() = default;
    // A stream that gives its current value to each new subscriber, then every change.
    virtual Quor::Reactive::IObservable<float>& Progress() = 0;
    virtual AsyncOperation<Result> InitializeAsync() = 0;
};

}  // namespace Quorvel::AsyncLoading
