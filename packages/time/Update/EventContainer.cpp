/*
 * Keeps one subscriber list per priority and runs them in key order. Lists are stamped with the
 * pass that created them, which lets a running walk pass over newcomers.
 */
#include "time/Update/EventContainer.h"

namespace Quor::QuorTime::Update {

EventList& EventContainer::GetListWithPriority(int priority) {
    auto it = events_.find(priority);
    if (it == events_.end()) {
        // A list made during pass 7 is stamped 7 and waits for pass 8. Outside a pass the stamp is
        // 0, which the raised counter doesn't match.
        it = events_.emplace(priority, Slot{EventList(), processing_ ? pass_ : 0}).first;
    }
    return it->second.list;
}

std::vector<const EventList*> EventContainer::SortedEvents() const {
    std::vector<const EventList*> lists;
    for (const auto& [priority, slot] : events_) {
        lists.push_back(&slot.list);
    }
    return lists;
}

void EventContainer::Detach(IUpdateable& subscriber) {
    for (auto& [priority, slot] : events_) {
        slot.list.Detach(subscriber);
    }
}

void EventContainer::Process(float deltaTime) {
    struct Guard {
        bool& flag;
        // Also runs when a subscriber throws, so the flag doesn't stay set.
        ~Guard() { flag = false; }
    } guard{processing_};
    ++pass_;
    processing_ = true;
    // Map nodes stay put while lists are inserted during the walk.
    for (auto& [priority, slot] : events_) {
        if (processing_ && slot.createdInPass == pass_) {
            continue;
        }
        slot.list.FlushRemovalQueue();
        slot.list.Notify(deltaTime);
    }
}

}  // namespace Quor::QuorTime::Update
