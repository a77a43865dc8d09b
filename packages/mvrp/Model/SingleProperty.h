#pragma once

#include <string>
#include <utility>

#include "mvrp/Model/Property.h"
#include "mvrp/Model/TextForm.h"
#include "reactive/Observable.h"
#include "reactive/ReactiveProperty.h"

namespace Quor::MVRP::Model {

// One reactive value of a model. A subscriber receives the current value at once, then
// every distinct value, then the completion when the property is disposed.
template <class TItem>
class SingleProperty : public SinglePropertyBase, public Reactive::IObservable<TItem> {
public:
    using ValueType = TItem;

    SingleProperty() { Relay(); }
    explicit SingleProperty(TItem initialValue) {
        Relay();
        ValueStream.SetValue(std::move(initialValue));
    }

    // The cell that holds the value.
    Reactive::ReactiveProperty<TItem> ValueStream;

    const TItem& Value() const { return ValueStream.Value(); }
    virtual void SetValue(TItem value) { ValueStream.SetValue(std::move(value)); }

    using Reactive::IObservable<TItem>::Subscribe;
    Reactive::Subscription Subscribe(Reactive::Observer<TItem> observer) override {
        return ValueStream.Subscribe(std::move(observer));
    }

    void Dispose() override {
        ValueStream.SetChangeRelay(nullptr, nullptr);
        ValueStream.Dispose();
    }

    std::string ToString() const override { return ToText(Value()); }

private:
    // Every change raises ValueChanged before the cell's observers see it; a function rather
    // than a subscriber, so an unwatched property costs no observer list.
    void Relay() {
        ValueStream.SetChangeRelay(
            [](void* self) { static_cast<SingleProperty*>(self)->NotifyValueChanged(); }, this);
    }
};

}  // namespace Quor::MVRP::Model
