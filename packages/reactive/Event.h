#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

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
        // Copy-on-write list: holding it keeps this raise's handlers alive and unchanged.
        if (!core_) {
            return;
        }
        std::shared_ptr<const List> list = core_->handlers;
        if (!list) {
            return;
        }
        for (const auto& entry : *list) {
            entry.handler(args...);
        }
    }

    void Clear() {
        if (core_) {
            core_->handlers.reset();
        }
    }
    std::size_t Count() const { return core_ && core_->handlers ? core_->handlers->size() : 0; }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        HandlerId id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    struct Core final : ISubscriptionSource {
        std::shared_ptr<List> handlers;  // never changed while a raise holds it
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
                list->reserve(std::max<std::size_t>(4, handlers ? handlers->size() + 1 : 1));
                if (handlers) {
                    list->insert(list->end(), handlers->begin(), handlers->end());
                }
                handlers = std::move(list);
            }
            handlers->push_back(Entry{++next, std::move(handler)});
            return next;
        }
        bool Remove(HandlerId id) {
            if (!handlers || id == 0) {
                return false;
            }
            auto it =
                std::find_if(handlers->begin(), handlers->end(), [id](const Entry& e) { return e.id == id; });
            if (it == handlers->end()) {
                return false;
            }
            if (handlers.use_count() == 1) {
                handlers->erase(it);
                if (handlers->empty()) {
                    handlers.reset();
                }
                return true;
            }
            auto list = std::make_shared<List>();
            list->reserve(handlers->size() - 1);
            for (const auto& e : *handlers) {
                if (e.id != id) {
                    list->push_back(e);
                }
            }
            handlers = list->empty() ? nullptr : std::move(list);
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
