#pragma once

#include "engine/Frame/Routine.h"
#include "reactive/Observable.h"

namespace Quorvel::Utilities {

// Keeps a routine waiting until the stream produces its first value, also one produced
// while subscribing; later values are not observed. There is no time-out.
template <class T>
class WaitForNext final : public Engine::IWaitObject {
public:
    explicit WaitForNext(Quor::Reactive::IObservable<T>& observable) {
        subscription_ = observable.Subscribe([this](const T&) {
            keepWaiting_ = false;
            subscription_.Dispose();
        });
        if (!keepWaiting_) {
            // The value came during Subscribe, before the handle was stored.
            subscription_.Dispose();
        }
    }
    WaitForNext(const WaitForNext&) = delete;
    WaitForNext& operator=(const WaitForNext&) = delete;

    bool KeepWaiting() const override { return keepWaiting_; }

private:
    Quor::Reactive::Subscription subscription_;
    bool keepWaiting_ = true;
};

}  // namespace Quorvel::Utilities
