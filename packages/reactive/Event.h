#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "reactive/Subscription.h"

namespace Quor::Reactive {

// Handle of one handler added to an Event with Add(); 0 is never a valid id.
using HandlerId = std::uint64_t;

// A synchronous multicast event. Handlers run in subscription order on the raising
// thread. The handler list is taken when a raise begins: a handler added during a raise
// does not run in it, and one removed during a raise still does. A throwing handler
// ends the raise and the exception reaches the raiser. Not thread-safe (ConcurrentEvent is).
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // The handler list is made with the first handler: most events are never subscribed.
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        // Handlers that end with the event find it without a core.
        const std::shared_ptr<Core> core = std::move(core_);
    }

    // Adds a handler and returns its id for Remove().
    HandlerId Add(Handler handler) { return MadeCore().Add(std::move(handler)); }

    // Removes the handler with this id; unknown ids change nothing.
    bool Remove(HandlerId id) { return core_ && core_->Remove(id); }

    // Adds a handler whose subscription ends with the returned handle.
    Subscription Subscribe(Handler handler) {
        Core& core = MadeCore();
        const HandlerId id = core.Add(std::move(handler));
        return Subscription(core_, id);
    }

    template <class... CallArgs>
    void Raise(CallArgs&&... args) const {
        if (!core_ || !core_->handlers) {
            return;
        }
        // Holding the core and the list keeps this raise's handlers alive and in place, whatever
        // they do to the event (or to its owner).
        const RaiseHold hold(core_);
        for (const Entry& entry : *hold.list) {
            if (entry.removedAt == 0 || hold.raise <= entry.removedAt) {
                entry.handler(args...);
            }
        }
    }

    void Clear() {
        if (core_) {
            // The handlers end once the event no longer lists them.
            const std::shared_ptr<List> old = std::move(core_->handlers);
            core_->removed = 0;
        }
    }
    std::size_t Count() const {
        return core_ && core_->handlers ? core_->handlers->size() - core_->removed : 0;
    }
    // A list is let go when its last handler leaves, so a held one has handlers.
    bool Empty() const { return !core_ || !core_->handlers; }

private:
    struct Entry {
        HandlerId id = 0;
        Handler handler;
        // The last raise that still runs a handler removed while raises held its list; 0 while
        // it is listed.
        std::uint64_t removedAt = 0;
    };
    using List = std::vector<Entry>;

    // What subscriptions hold weakly: the list and the ids.
    struct Core final : ISubscriptionSource {
        // Shared with the raises under way. Adding to a list a raise holds copies it; removing
        // from one marks the entry (a removal copies nothing, so a model's watchers may leave its
        // disposing event freely) and the last raise to end drops the marked entries.
        std::shared_ptr<List> handlers;
        std::size_t removed = 0;  // entries of `handlers` marked removed
        std::uint64_t raises = 0;
        HandlerId next = 0;

        HandlerId Add(Handler&& handler) {
            if (!handlers) {
                handlers = std::make_shared<List>();
            } else if (handlers.use_count() > 1) {
                auto fresh = std::make_shared<List>();
                fresh->reserve(handlers->size() - removed + 1);
                std::copy_if(handlers->begin(), handlers->end(), std::back_inserter(*fresh),
                             [](const Entry& entry) { return entry.removedAt == 0; });
                handlers = std::move(fresh);
                removed = 0;
            }
            handlers->push_back(Entry{++next, std::move(handler)});
            return next;
        }

        bool Remove(HandlerId id) {
            if (!handlers || id == 0) {
                return false;
            }
            const auto at = std::find_if(handlers->begin(), handlers->end(), [id](const Entry& entry) {
                return entry.id == id && entry.removedAt == 0;
            });
            if (at == handlers->end()) {
                return false;
            }
            // What the removed handler owns ends only once the list is whole again: it may leave
            // this event too.
            Entry taken;
            if (handlers.use_count() > 1) {
                at->removedAt = raises;
                ++removed;
            } else {
                taken = std::move(*at);
                handlers->erase(at);
            }
            if (handlers->size() == removed) {
                handlers.reset();  // a raise that holds the list still ends what it marked
                removed = 0;
            }
            return true;
        }

        // The raise holding `list` ends: the last one drops the entries removed meanwhile.
        void RaiseEnded(const std::shared_ptr<List>& list) {
            if (list != handlers || removed == 0 || list.use_count() > 2) {
                return;
            }
            // The marked handlers end while the list still counts as held, so that what they own
            // may leave the event too (it then only marks); moving a handler runs no code.
            for (bool ended = true; ended;) {
                ended = false;
                for (Entry& entry : *list) {
                    if (entry.removedAt != 0 && entry.handler) {
                        const Handler ending = std::move(entry.handler);
                        entry.handler = nullptr;
                        ended = true;
                    }
                }
            }
            if (list == handlers) {
                std::erase_if(*list, [](const Entry& entry) { return entry.removedAt != 0; });
                removed = 0;
            }
        }

        void Unsubscribe(std::uint64_t id) override { Remove(id); }
    };

    struct RaiseHold {
        std::shared_ptr<Core> core;
        std::shared_ptr<List> list;
        std::uint64_t raise;

        explicit RaiseHold(const std::shared_ptr<Core>& held)
            : core(held), list(held->handlers), raise(++held->raises) {}
        RaiseHold(const RaiseHold&) = delete;
        RaiseHold& operator=(const RaiseHold&) = delete;
        ~RaiseHold() { core->RaiseEnded(list); }
    };

    Core& MadeCore() {
        if (!core_) {
            core_ = std::make_shared<Core>();
        }
        return *core_;
    }

    std::shared_ptr<Core> core_;
};

}  // namespace Quor::Reactive
