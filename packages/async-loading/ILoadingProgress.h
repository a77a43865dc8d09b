#pragma once

#include "reactive/Observable.h"

namespace Quorvel::AsyncLoading {

// Something whose loading progress can be watched.
class ILoadingProgress {
public:
    virtual ~ILoadingProgress() = default;
    // Null until loading has started.
    virtual Quor::Reactive::IObservable<float>* Progress() = 0;
};

}  // namespace Quorvel::AsyncLoading
