/*
 * Holds bare pointers to subscribers and tolerates changes made while it is being walked.
 * Unsubscribing only queues an entry and detaching only blanks it, so positions stay valid until
 * the flush, which has to run between walks.
 */
#include "time/Update/EventList.h"

#include <algorithm>

#include <fmt/format.h>

namespace Quor::QuorTime::Update {

bool EventList::Contains(const IUpdateable* subscriber) const {
    return std::find(elements_.begin(), elements_.end(), subscriber) != elements_.end();
}

bool EventList::Subscribe(IUpdateable& subscriber) {
    if (Contains(&subscriber)) {
        // The entry is still listed because its removal was only queued; cancelling that keeps its
        // old place in the order.
        std::erase(scheduledForRemoval_, &subscriber);
        return false;
    }
    elements_.push_back(&subscriber);
    return true;
}

void EventList::Unsubscribe(IUpdateable& subscriber) {
    if (Contains(&subscriber) && std::find(scheduledForRemoval_.begin(), scheduledForRemoval_.end(),
                                           &subscriber) == scheduledForRemoval_.end()) {
        // Until the flush the entry stays listed, so a walk under way can still call it.
        scheduledForRemoval_.push_back(&subscriber);
    }
}

void EventList::Detach(IUpdateable& subscriber) {
    auto it = std::find(elements_.begin(), elements_.end(), &subscriber);
    if (it != elements_.end()) {
        *it = nullptr;
        // A hole queues nothing, so without this flag the flush would return early.
        hasHoles_ = true;
        // A stale address left in the queue could later remove a new subscriber created at the
        // same address.
        std::erase(scheduledForRemoval_, &subscriber);
    }
}

void EventList::FlushRemovalQueue() {
    if (scheduledForRemoval_.empty() && !hasHoles_) {
        return;
    }
    std::erase_if(elements_, [this](IUpdateable* e) {
        return e == nullptr || std::find(scheduledForRemoval_.begin(), scheduledForRemoval_.end(), e) !=
                                   scheduledForRemoval_.end();
    });
    scheduledForRemoval_.clear();
    hasHoles_ = false;
}

void EventList::Notify(float deltaTime) {
    // By index: subscribers appended during the walk wait for the next pass.
    for (std::size_t i = elements_.size(); i-- > 0;) {
        if (IUpdateable* element = elements_[i]) {
            element->OnUpdate(deltaTime);
        }
    }
}

std::string EventList::ToString() const {
    return fmt::format("{0} = {1}, Blocks = {2}", "IsEmpty", IsEmpty() ? "True" : "False", elements_.size());
}

}  // namespace Quor::QuorTime::Update
