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

    using IObservable<T>::Subscribe;
    Subscription Subscribe(Observer<T> observer) override {
        return detail::SubscribeToCell(disposed_, observers_, value_, std::move(observer));
    }

    void Dispose() override { detail::DisposeCell(disposed_, observers_); }

    bool IsDisposed() const { return disposed_; }
    bool HasObservers() const { return observers_ && !observers_->Empty(); }

private:
    void Notify() {
        if (disposed_) {
            return;
        }
        if (observers_) {
            observers_->Next(value_);
        }
    }

    T value_;
    detail::CellObservers<T> observers_;
    bool disposed_ = false;
};

}  // namespace Quor::Reactive
