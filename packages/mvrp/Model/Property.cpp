/*
 * Holds the parts of a property that need the complete event type: making the change event on
 * first request, testing it for handlers, raising it and destroying it.
 */
#include "mvrp/Model/Property.h"

#include "reactive/Event.h"

namespace Quor::MVRP::Model {

Property::Property() = default;
Property::~Property() = default;

Property::Watch::Watch() = default;
Property::Watch::~Watch() = default;

Reactive::Event<>& Property::ValueChanged() {
    Watch& watch = Watched();
    if (watch.changed == nullptr) {
        watch.changed = std::make_unique<Reactive::Event<>>();
    }
    return *watch.changed;
}

std::unique_ptr<Property::Watch> Property::MakeWatch() {
    return std::make_unique<Watch>();
}

// Follows both pointers unchecked, as RaiseValueChanged does; ChangeHandled and NotifyValueChanged
// test them first.
bool Property::HasChangeHandlers() const {
    return !watch_->changed->Empty();
}

void Property::RaiseValueChanged() {
    watch_->changed->Raise();
}

}  // namespace Quor::MVRP::Model
