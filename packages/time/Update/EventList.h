#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "time/Update/IUpdateable.h"

namespace Quor::QuorTime::Update {

// The subscribers of one priority on one side of a loop manager, in subscription order.
// Removals wait in a queue until the next flush. A detached subscriber leaves a hole
// that the walk skips and the next flush closes.
class EventList {
public:
    static constexpr std::size_t CAPACITY = 5;

    EventList() {
        elements_.reserve(CAPACITY);
        scheduledForRemoval_.reserve(CAPACITY);
    }

    const std::vector<IUpdateable*>& Elements() const { return elements_; }
    bool IsEmpty() const { return elements_.empty(); }

    bool Subscribe(IUpdateable& subscriber);
    void Unsubscribe(IUpdateable& subscriber);
    void Detach(IUpdateable& subscriber);
    void FlushRemovalQueue();
    // Calls every element from the last to the first.
    void Notify(float deltaTime);

    std::string ToString() const;

private:
    bool Contains(const IUpdateable* subscriber) const;

    std::vector<IUpdateable*> elements_;
    std::vector<IUpdateable*> scheduledForRemoval_;
    bool hasHoles_ = false;
};

}  // namespace Quor::QuorTime::Update
