#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "time/Update/EventList.h"

namespace Quor::QuorTime::Update {

// The priority lists of one side of a loop manager, by ascending priority. Lists are
// created on first use and never removed.
class EventContainer {
public:
    EventList& GetListWithPriority(int priority);
    // The lists by ascending priority (for diagnostics).
    std::vector<const EventList*> SortedEvents() const;
    void Detach(IUpdateable& subscriber);

    // Flushes and walks every list that existed when it began, in ascending priority;
    // a list created meanwhile waits for the next pass.
    void Process(float deltaTime);

private:
    struct Slot {
        EventList list;
        std::uint64_t createdInPass = 0;
    };
    std::map<int, Slot> events_;
    std::uint64_t pass_ = 0;
    bool processing_ = false;
};

}  // namespace Quor::QuorTime::Update
