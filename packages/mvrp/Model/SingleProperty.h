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
// value, the flag and the block of its watchers, made with the first of them.
template <class TItem>
class SingleProperty : public SinglePropertyBase, public Reactive::IObservable<TItem> {
public:
    using ValueType = TItem;

    SingleProperty() : value_() {}
    explicit SingleProperty(TItem initialValue) : value_(std::move(initialValue)) {}

    const TItem& Value() const { return value_; }
    virtual void SetValue(TItem value) {
        if (Reactive::ValueEquals<TItem>{}(value_, value)) {
            return;
        }
        value_ = std::move(value);
        if (!disposed_ && watch_ != nullptr) {
            TellChange();
        }
    }

    using Reactive::IObservable<TItem>::Subscribe;
    Reactive::Subscription Subscribe(Reactive::Observer<TItem> observer) override {
        return Reactive::detail::SubscribeToCell(disposed_, Observers(), value_, std::move(observer));
    }

    void Dispose() override {
        if (watch_ == nullptr) {
            disposed_ = true;  // nobody to complete
            return;
        }
        Reactive::detail::DisposeCell(disposed_, Observers());
    }

    bool IsDisposed() const { return disposed_; }
    bool HasObservers() const {
        const auto* watch = static_cast<const CellWatch*>(watch_.get());
        return watch != nullptr && watch->observers && !watch->observers->Empty();
    }
    // Nothing is told of a change: no observer and no ValueChanged handler.
    bool Unwatched() const { return watch_ == nullptr || (!HasObservers() && !ChangeHandled()); }

    std::string ToString() const override { return ToText(Value()); }

protected:
    std::unique_ptr<Watch> MakeWatch() final { return std::make_unique<CellWatch>(); }

private:
    struct CellWatch final : Watch {
        Reactive::detail::CellObservers<TItem> observers;
    };
    Reactive::detail::CellObservers<TItem>& Observers() {
        return static_cast<CellWatch&>(Watched()).observers;
    }

    void TellChange() {
        NotifyValueChanged();
        // A ValueChanged handler may have ended the block's observers, never the block.
        auto& observers = static_cast<CellWatch&>(*watch_).observers;
        if (observers) {
            observers->Next(value_);
        }
    }

    TItem value_;
    bool disposed_ = false;
};

}  // namespace Quor::MVRP::Model
