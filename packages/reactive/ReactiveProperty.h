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
    // The observer list is made with the first subscriber: most cells are never watched.
    ReactiveProperty() : value_() {}
    explicit ReactiveProperty(T initial) : value_(std::move(initial)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return value_; }

    void SetValue(T value) {
        if (Equal{}(value_, value)) {
            return;
        }
        value_ = std::move(value);
        Notify();
    }

    // Emits the current value again, even though it did not change.
    void SetValueAndForceNotify(T value) {
        value_ = std::move(value);
        Notify();
    }

    // A function of the cell's owner called on every change before the observers (a model's
    // property relays its changes through it); none with a null function.
    void SetChangeRelay(void (*relay)(void*), void* context) {
        relay_ = relay;
        relayContext_ = context;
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
        if (!observers_) {
            observers_ = std::make_shared<detail::ObserverList<T>>();
        }
        return observers_->Add(std::move(observer));
    }

    void Dispose() override {
        if (disposed_) {
            return;
        }
        disposed_ = true;
        if (observers_) {
            observers_->Complete();
        }
    }

    bool IsDisposed() const { return disposed_; }
    bool HasObservers() const { return observers_ && !observers_->Empty(); }

private:
    void Notify() {
        if (disposed_) {
            return;
        }
        if (relay_ != nullptr) {
            relay_(relayContext_);
        }
        if (observers_) {
            observers_->Next(value_);
        }
    }

    T value_;
    std::shared_ptr<detail::ObserverList<T>> observers_;
    void (*relay_)(void*) = nullptr;
    void* relayContext_ = nullptr;
    bool disposed_ = false;
};

}  // namespace Quor::Reactive
