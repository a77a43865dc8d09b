/*
 * Allocates the event on demand: Add and Subscribe go through Made, while Remove, Raise and Clear
 * do nothing until it exists.
 */
#include "mvrp/Model/DisposingEvent.h"

#include <utility>

#include "reactive/Event.h"

namespace Quor::MVRP::Model {

// Defaulted here because unique_ptr needs the complete Event type to delete it.
DisposingEvent::DisposingEvent() = default;
DisposingEvent::~DisposingEvent() = default;

Reactive::Event<IModel&>& DisposingEvent::Made() {
    if (event_ == nullptr) {
        event_ = std::make_unique<Reactive::Event<IModel&>>();
    }
    return *event_;
}

Reactive::HandlerId DisposingEvent::Add(IModel::DisposingHandler handler) {
    return Made().Add(std::move(handler));
}

void DisposingEvent::Remove(Reactive::HandlerId id) {
    if (event_ != nullptr) {
        event_->Remove(id);
    }
}

Reactive::Subscription DisposingEvent::Subscribe(IModel::DisposingHandler handler) {
    return Made().Subscribe(std::move(handler));
}

void DisposingEvent::Raise(IModel& model) {
    if (event_ != nullptr) {
        event_->Raise(model);
    }
}

void DisposingEvent::Clear() {
    if (event_ != nullptr) {
        // Keeps the event object, so handlers added later reuse it.
        event_->Clear();
    }
}

}  // namespace Quor::MVRP::Model
