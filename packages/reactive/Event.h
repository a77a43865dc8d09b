#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "reactive/ListWalk.h"
#include "reactive/Subscription.h"

namespace Quor::Reactive {

// Handle of one handler added to an Event with Add(); 0 is never a valid id.
using HandlerId = std::uint64_t;

// A synchronous multicast event. Handlers run in subscription order on the raising
// thread. The handler list is taken when a raise begins: a handler added during a raise
// does not run in it, and one removed during a raise still does. A throwing handler
// ends the raise and the exception reaches the raiser. Not thread-safe.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // The handler list is made with the first handler: most events are never subscribed.
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a handler and returns its id for Remove().
    HandlerId Add(Handler handler) { return MadeCore().Add(std::move(handler)); }

    // Removes the handler with this id; unknown ids change nothing.
    bool Remove(HandlerId id) { return core_ && core_->Remove(id); }

    // Calls `hook(context)` each time a handler is about to join an empty list, before it
    // joins: an owner that lets what the handlers read go stale while nobody listens brings
    // it up to date there. Makes the handler list's holder (one allocation).
    void SetFirstHandlerHook(void (*hook)(void*), void* context) {
        Core& core = MadeCore();
        core.firstHandlerHook = hook;
        core.firstHandlerContext = context;
    }

    // Adds a handler whose subscription ends with the returned handle.
    Subscription Subscribe(Handler handler) {
        auto id = MadeCore().Add(std::move(handler));
        return Subscription(std::weak_ptr<ISubscriptionSource>(core_), id);
    }

    template <class... CallArgs>
    void Raise(CallArgs&&... args) const {
        // Copy-on-write list: holding it keeps this raise's handlers alive and in place.
        if (!core_) {
            return;
        }
        std::shared_ptr<List> list = core_->handlers;
        if (!list) {
            return;
        }
        // A handler removed during this raise still runs in it; one removed before it does not.
        const std::uint64_t raise = ++list->raises;
        const detail::ListWalk<List> walk(*list);
        for (const auto& entry : list->entries) {
            if (entry.removedAt == 0 || raise <= entry.removedAt) {
                entry.handler(args...);
            }
        }
    }

    void Clear() {
        if (core_) {
            core_->handlers.reset();
        }
    }
    std::size_t Count() const { return core_ && core_->handlers ? core_->handlers->Live() : 0; }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        HandlerId id;
        Handler handler;
        // The last raise that still runs a handler removed while raises held its list; 0 while
        // it is listed.
        std::uint64_t removedAt = 0;
    };
    // Removing a handler while raises walk the list marks its entry instead of copying the list
    // (which would copy every handler); the last walk to end drops the marked entries.
    struct List {
        std::vector<Entry> entries;
        std::uint64_t raises = 0;
        std::size_t removed = 0;
        int walks = 0;

        std::size_t Live() const { return entries.size() - removed; }
        void DropLeft() {
            if (removed > 0) {
                std::erase_if(entries, [](const Entry& e) { return e.removedAt != 0; });
                removed = 0;
            }
        }
    };

    struct Core final : ISubscriptionSource {
        std::shared_ptr<List> handlers;  // entries neither added nor moved while a raise holds it
        HandlerId next = 0;
        void (*firstHandlerHook)(void*) = nullptr;
        void* firstHandlerContext = nullptr;

        HandlerId Add(Handler handler) {
            if (firstHandlerHook != nullptr && !handlers) {
                firstHandlerHook(firstHandlerContext);
            }
            // A list that no raise holds is extended in place; one being raised is copied.
            if (!handlers || handlers.use_count() > 1) {
                auto list = std::make_shared<List>();
                if (handlers) {
                    list->entries.reserve(std::max<std::size_t>(4, handlers->Live() + 1));
                    for (const auto& e : handlers->entries) {
                        if (e.removedAt == 0) {
                            list->entries.push_back(e);
                        }
                    }
                } else {
                    list->entries.reserve(4);
                }
                handlers = std::move(list);
            }
            handlers->entries.push_back(Entry{++next, std::move(handler)});
            return next;
        }
        bool Remove(HandlerId id) {
            if (!handlers || id == 0) {
                return false;
            }
            auto& entries = handlers->entries;
            auto it = std::find_if(entries.begin(), entries.end(),
                                   [id](const Entry& e) { return e.id == id && e.removedAt == 0; });
            if (it == entries.end()) {
                return false;
            }
            if (handlers->walks > 0) {
                it->removedAt = handlers->raises;
                ++handlers->removed;
            } else {
                entries.erase(it);
            }
            if (handlers->Live() == 0) {
                handlers.reset();
            }
            return true;
        }
        void Unsubscribe(std::uint64_t id) override { Remove(id); }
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
