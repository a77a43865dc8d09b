#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "reactive/Observable.h"

namespace Quor::Reactive {

// Subscribes to what changes from now on: a value the source delivers while the subscription
// is being made (a cell's or a model property's current value) is passed over.
template <class T>
Subscription SubscribeToChanges(IObservable<T>& source,
                                std::type_identity_t<std::function<void(const T&)>> onChange) {
    auto subscribing = std::make_shared<bool>(true);
    auto subscription = source.Subscribe([subscribing, onChange = std::move(onChange)](const T& value) {
        if (!*subscribing) {
            onChange(value);
        }
    });
    *subscribing = false;
    return subscription;
}

}  // namespace Quor::Reactive
