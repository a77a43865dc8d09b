#pragma once

#include <memory>
#include <string>
#include <utility>

#include "mvrp/Model/Property.h"
#include "mvrp/Model/TextForm.h"
#include "reactive/Observable.h"
#include "reactive/ValueEquals.h"

namespace Quor::MVRP::Model {

// One reactive value of a model. A subscriber receives the current value at once, then
// every distinct value (ValueEquals), then the completion when the property is disposed.
// Every change raises ValueChanged before the observers see it. After disposal the
// property still stores values but tells nobody, and new subscribers are completed at once.
//
// The property is its own value cell: models hold dozens of them, so it keeps only the
// value, the flag and an observer list made with the first subscriber.
template <class TItem>
class SingleProperty : public SinglePropertyBase, public Reactive::IObservable<TItem> {
public:
    using ValueType = TItem;

    SingleProperty() : value_() {}
    explicit SingleProperty(TItem initialValue) : value_(std::move(initialValue)) {}

    const TItem& Value() const { return value_; }
    virtual void SetValue(TItem value) { Assign(std::move(value)); }
    // SetValue of exactly this class, for callers that know the property is of it (a load).
    [[gnu::always_inline]] void Assign(TItem value) {
        if (Reactive::ValueEquals<TItem>{}(value_, value)) {
            return;
        }
        value_ = std::move(value);
        // Told out of line: a change nobody hears (a load's sets) stays a few instructions.
        if (!disposed_ && (observers_ || !ValueChanged.Empty())) {
            TellChange();
        }
    }

    // Assign for a property known to be Unwatched(): nobody can be told, so what is left of a set
    // is the compare (an equal value keeps the stored one) and the store.
    [[gnu::always_inline]] void AssignUnwatched(TItem value) {
        if (!Reactive::ValueEquals<TItem>{}(value_, value)) {
            value_ = std::move(value);
        }
    }

    using Reactive::IObservable<TItem>::Subscribe;
    Reactive::Subscription Subscribe(Reactive::Observer<TItem> observer) override {
        return Reactive::detail::SubscribeToCell(disposed_, observers_, value_, std::move(observer));
    }

    void Dispose() override { Reactive::detail::DisposeCell(disposed_, observers_); }

    bool IsDisposed() const { return disposed_; }
    bool HasObservers() const { return observers_ && !observers_->Empty(); }
    // Nothing is told of a change: no observer and no ValueChanged handler.
    bool Unwatched() const { return !HasObservers() && ValueChanged.Empty(); }

    std::string ToString() const override { return ToText(Value()); }

private:
    [[gnu::noinline]] void TellChange() {
        NotifyValueChanged();
        if (observers_) {
            observers_->Next(value_);
        }
    }

    TItem value_;
    bool disposed_ = false;
    Reactive::detail::CellObservers<TItem> observers_;
};

}  // namespace Quor::MVRP::Model
