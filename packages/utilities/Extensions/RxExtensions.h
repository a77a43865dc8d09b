#pragma once

#include <utility>

#include "reactive/Observable.h"

namespace Quorvel::Utilities::RxExtensions {

// A unit signal for each value of a bool stream equal to `wanted` (repeats included).
// It refers to its source, which must outlive it and its subscriptions.
class BoolSignal final : public Quor::Reactive::IObservable<Quor::Reactive::Unit> {
public:
    BoolSignal(Quor::Reactive::IObservable<bool>& source, bool wanted) : source_(source), wanted_(wanted) {}

    using Quor::Reactive::IObservable<Quor::Reactive::Unit>::Subscribe;
    Quor::Reactive::Subscription Subscribe(Quor::Reactive::Observer<Quor::Reactive::Unit> observer) override {
        auto onNext = std::move(observer.onNext);
        return source_.Subscribe(
            Quor::Reactive::Observer<bool>{[onNext = std::move(onNext), wanted = wanted_](const bool& value) {
                                               if (value == wanted && onNext) {
                                                   onNext(Quor::Reactive::Unit{});
                                               }
                                           },
                                           std::move(observer.onCompleted)});
    }

private:
    Quor::Reactive::IObservable<bool>& source_;
    bool wanted_;
};

inline BoolSignal IsTrue(Quor::Reactive::IObservable<bool>& source) {
    return BoolSignal(source, true);
}
inline BoolSignal IsFalse(Quor::Reactive::IObservable<bool>& source) {
    return BoolSignal(source, false);
}

// Pushes value to the subject's observers, then completes it.
template <class T>
void OnCompletedWithValue(Quor::Reactive::Subject<T>& subject, const T& value) {
    subject.OnNext(value);
    subject.OnCompleted();
}

}  // namespace Quorvel::Utilities::RxExtensions
