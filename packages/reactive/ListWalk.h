#pragma once

namespace Quor::Reactive::detail {

// One raise or delivery walking a handler or observer list: the last walk to end has the list
// drop the entries that left it meanwhile (`DropLeft()`), which stayed so that leaving moved
// nothing under the walk.
template <class List>
class ListWalk {
public:
    explicit ListWalk(List& list) : list_(list) { ++list_.walks; }
    ~ListWalk() {
        if (--list_.walks == 0) {
            list_.DropLeft();
        }
    }
    ListWalk(const ListWalk&) = delete;
    ListWalk& operator=(const ListWalk&) = delete;

private:
    List& list_;
};

}  // namespace Quor::Reactive::detail
