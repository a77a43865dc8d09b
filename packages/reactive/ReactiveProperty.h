#pragma once

#include <memory>
#include <utility>

#include "reactive/Observable.h"
#include "reactive/ValueEquals.h"

namespace Quor::Reactive {

// A reactive value cell. A subscriber receives the current value at once, then every
// distinct value set later, then the completion when the cell is disposed. Setting a
// value equal to the current one (ValueEquals) emits nothing. After disposal the cell
// still stores values but emits none, and new subscribers are completed at once.
template <class T, class Equal = ValueEquals<T>>
class ReactiveProperty final : public IObservable<T>, public IDisposable {
public:
    ReactiveProperty() : value_(), observers_(std::make_shared<detail::ObserverList<T>>()) {}
    explicit ReactiveProperty(T initial)
        : value_(std::move(initial)), observers_(std::make_shared<detail::ObserverList<T>>()) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return value_; }

    void SetValue(T value) {
        if (Equal{}(value_, value)) {
            return;
        }
        value_ = std::move(value);
        if (!disposed_) {
            observers_->Next(value_);
        }
    }

    // Emits the current value again, even though it did not change.
    void SetValueAndForceNotify(T value) {
        value_ = std::move(value);
        if (!disposed_) {
            observers_->Next(value_);
        }
    }

    using IObservable<T>::Subscribe;
    Subscription Subscribe(Observer<T> observer) override {
        if (disposed_) {
            if (observer.onCompleted) {
                observer.onCompleted();
            }
            return Subscription();
        }
        if (observer.onNext) {
            observer.onNext(value_);
        }
        return observers_->Add(std::move(observer));
    }

    void Dispose() override {
        if (disposed_) {
            return;
        }
        disposed_ = true;
        observers_->Complete();
    }

    bool IsDisposed() const { return disposed_; }
    bool HasObservers() const { return !observers_->Empty(); }

private:
    T value_;
    std::shared_ptr<detail::ObserverList<T>> observers_;
    bool disposed_ = false;
};

}  // namespace Quor::Reactive
