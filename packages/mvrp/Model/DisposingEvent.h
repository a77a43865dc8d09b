#pragma once

#include <memory>

#include "mvrp/Model/IModel.h"
#include "reactive/Fwd.h"
#include "reactive/Subscription.h"

namespace Quor::MVRP::Model {

// A model's Disposing event behind calls made out of line (DisposingEvent.cpp), so that model
// headers, which nearly every file of the game includes, do not include the event's. The event
// is made with the first handler.
class DisposingEvent {
public:
    DisposingEvent();
    DisposingEvent(const DisposingEvent&) = delete;
    DisposingEvent& operator=(const DisposingEvent&) = delete;
    ~DisposingEvent();

    Reactive::HandlerId Add(IModel::DisposingHandler handler);
    void Remove(Reactive::HandlerId id);
    Reactive::Subscription Subscribe(IModel::DisposingHandler handler);
    void Raise(IModel& model);
    void Clear();

private:
    Reactive::Event<IModel&>& Made();

    std::unique_ptr<Reactive::Event<IModel&>> event_;
};

}  // namespace Quor::MVRP::Model
