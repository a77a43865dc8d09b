#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <utility>

#include "reactive/ListWalk.h"
#include "reactive/Subscription.h"

namespace Quor::Reactive {

// Handle of one handler added to an Event with Add(); 0 is never a valid id.
using HandlerId = std::uint64_t;

template <class... Args>
class InPlaceEvent;

// A synchronous multicast event. Handlers run in subscription order on the raising
// thread. The handler list is taken when a raise begins: a handler added during a raise
// does not run in it, and one removed during a raise still does. A throwing handler
// ends the raise and the exception reaches the raiser. Not thread-safe.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    // A handler that is a plain function of a context, found again by the two (RemoveHook).
    using HookFunction = void (*)(void*, Args...);

    // The handler list is made with the first handler: most events are never subscribed.
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        // Subscriptions hold the core weakly: it ends here (and this event no longer points at it
        // while its handlers end), or with the raise that still walks the list inside it.
        if (core_ != nullptr) {
            std::exchange(core_, nullptr)->Orphan();
        }
    }

    // Adds a handler and returns its id for Remove().
    HandlerId Add(Handler handler) { return MadeCore().Add(std::move(handler), nullptr); }
    // Adds a handler that keeps `kept` for as long as the handler is held, as a capture would,
    // without making the handler hold it (a handler holding a shared object is allocated).
    HandlerId Add(Handler handler, std::shared_ptr<void> kept) {
        return MadeCore().Add(std::move(handler), std::move(kept));
    }

    // Removes the handler with this id; unknown ids change nothing.
    bool Remove(HandlerId id) { return core_ && core_->Remove(id); }

    // Adds `function(context, args...)` as a handler: an owner that adds one to many events (a
    // storage, to each of its models) finds it again by the two instead of keeping an id per event.
    HandlerId AddHook(HookFunction function, void* context) {
        return MadeCore().Add(Hook{function, context}, nullptr);
    }
    // Removes the latest such handler still listed, as Remove() does; false when there is none.
    bool RemoveHook(HookFunction function, void* context) {
        return core_ && core_->RemoveHook(function, context);
    }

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
        Core& core = MadeCore();
        auto id = core.Add(std::move(handler), nullptr);
        return Subscription(core.Source(), id);
    }

    template <class... CallArgs>
    void Raise(CallArgs&&... args) const {
        // Copy-on-write list: holding it keeps this raise's handlers alive and in place.
        if (!core_ || core_->handlers.list == nullptr) {
            return;
        }
        const ListRef list(core_->handlers);
        // A handler removed during this raise still runs in it; one removed before it does not.
        const std::uint64_t raise = ++list->raises;
        const detail::ListWalk<List> walk(*list.list);
        const Entry* entries = list->Entries();
        for (std::size_t i = 0, n = list->size; i < n; ++i) {
            if (entries[i].removedAt == 0 || raise <= entries[i].removedAt) {
                entries[i].handler(args...);
            }
        }
    }

    void Clear() {
        if (core_) {
            core_->handlers.Reset();
        }
    }
    std::size_t Count() const { return core_ && core_->handlers.list ? core_->handlers->Live() : 0; }
    // A list is let go when its last handler leaves, so a held one has handlers.
    bool Empty() const { return !core_ || core_->handlers.list == nullptr; }

private:
    friend class InPlaceEvent<Args...>;

    struct Entry {
        HandlerId id = 0;
        Handler handler;
        std::shared_ptr<void> kept;  // ends just before the handler
        // The last raise that still runs a handler removed while raises held its list; 0 while
        // it is listed.
        std::uint64_t removedAt = 0;
    };

    // The list's counts and its entries are one allocation; the count of holders is plain, as
    // the event is used on one thread. Removing a handler while raises walk the list marks its
    // entry instead of copying the list (which would copy every handler); the last walk to end
    // drops the marked entries.
    struct Core;

    struct List {
        Core* home = nullptr;  // the core whose block holds this list, or null for a list of its own
        std::size_t holders = 0;
        std::size_t size = 0;
        std::size_t capacity = 0;
        std::size_t removed = 0;
        std::uint64_t raises = 0;
        int walks = 0;

        Entry* Entries() { return std::launder(reinterpret_cast<Entry*>(this + 1)); }
        const Entry* Entries() const { return std::launder(reinterpret_cast<const Entry*>(this + 1)); }
        std::size_t Live() const { return size - removed; }

        static List* Make(std::size_t capacity) {
            void* memory = ::operator new(sizeof(List) + capacity * sizeof(Entry));
            List* list = ::new (memory) List;
            list->capacity = capacity;
            return list;
        }
        // Ends the handlers first to last, as a vector would, so presenters owned by handlers go
        // in the order they came. A list inside its core's block leaves the memory to the core.
        static void Destroy(List* list) {
            Entry* entries = list->Entries();
            for (std::size_t i = 0; i < list->size; ++i) {
                entries[i].~Entry();
            }
            Core* home = list->home;
            list->~List();
            if (home == nullptr) {
                ::operator delete(list);
            } else {
                home->InlineEnded();
            }
        }
        void Append(Entry entry) {
            ::new (static_cast<void*>(Entries() + size)) Entry(std::move(entry));
            ++size;
        }
        // A new handler, made in its place.
        void Append(HandlerId id, Handler&& handler, std::shared_ptr<void>&& kept) {
            ::new (static_cast<void*>(Entries() + size)) Entry{id, std::move(handler), std::move(kept)};
            ++size;
        }
        // Takes out entry `at` and closes the gap; the entry is handed back so that its handler
        // ends (and whatever it owns runs) only once the list is whole again.
        Entry Erase(std::size_t at) {
            Entry* entries = Entries();
            Entry taken = std::move(entries[at]);
            std::move(entries + at + 1, entries + size, entries + at);
            entries[--size].~Entry();
            return taken;
        }
        void DropLeft() {
            if (removed == 0) {
                return;
            }
            // The marked handlers end while the list still counts as walked, so that whatever they
            // own may leave the event too (it then only marks); a move of a handler runs no code.
            ++walks;
            Entry* entries = Entries();
            for (bool ended = true; ended;) {
                ended = false;
                for (std::size_t i = 0; i < size; ++i) {
                    if (entries[i].removedAt != 0 && (entries[i].handler || entries[i].kept)) {
                        const Entry ending{0, std::move(entries[i].handler), std::move(entries[i].kept)};
                        ended = true;
                    }
                }
            }
            --walks;
            std::size_t kept = 0;
            for (std::size_t i = 0; i < size; ++i) {
                if (entries[i].removedAt == 0) {
                    if (kept != i) {
                        entries[kept] = std::move(entries[i]);
                    }
                    ++kept;
                }
            }
            for (std::size_t i = kept; i < size; ++i) {
                entries[i].~Entry();
            }
            size = kept;
            removed = 0;
        }
    };

    struct Hook {
        HookFunction function;
        void* context;
        void operator()(Args... args) const { function(context, args...); }
    };

    static_assert(alignof(Entry) <= alignof(List) && sizeof(List) % alignof(Entry) == 0,
                  "entries follow the list's counts in its allocation");

    // A counted hold on a list; the last holder destroys it.
    struct ListRef {
        List* list = nullptr;

        ListRef() = default;
        explicit ListRef(List* l) : list(l) { ++list->holders; }
        ListRef(const ListRef& other) : list(other.list) {
            if (list != nullptr) {
                ++list->holders;
            }
        }
        ListRef& operator=(const ListRef&) = delete;
        ~ListRef() { Reset(); }

        List* operator->() const { return list; }
        bool Shared() const { return list->holders > 1; }
        // Lets go of the list before anything it ends runs, so that code finds no list here.
        void Reset() {
            List* old = std::exchange(list, nullptr);
            if (old != nullptr && --old->holders == 0) {
                List::Destroy(old);
            }
        }
        void Replace(List* fresh) {
            List* old = std::exchange(list, fresh);
            ++fresh->holders;
            if (old != nullptr && --old->holders == 0) {
                List::Destroy(old);
            }
        }
    };

    // The first list of a few handlers lives in the core's own block, so that an event's first
    // handler costs one allocation.
    static constexpr std::size_t kInlineHandlers = 4;

    struct Core final : ISubscriptionSource {
        // The event's hold; subscriptions hold the core weakly. A core inside its event is held by
        // the event alone: its handle, made with its first subscription, only tells them it ended.
        std::shared_ptr<Core> self;
        ListRef handlers;  // entries neither added nor moved while a raise holds it
        HandlerId next = 0;
        void (*firstHandlerHook)(void*) = nullptr;
        void* firstHandlerContext = nullptr;
        bool inlineInUse = false;  // the list in `inlineBlock` exists (held by `handlers` or a raise)
        bool orphaned = false;     // the event ended while a raise walked the inline list
        alignas(List) unsigned char inlineBlock[sizeof(List) + kInlineHandlers * sizeof(Entry)];

        Core() {}  // provided, so that making a core leaves the inline block unwritten
        Core(const Core&) = delete;
        Core& operator=(const Core&) = delete;

        // A list for `capacity` handlers: the inline one while it is free and large enough.
        List* MakeList(std::size_t capacity) {
            if (inlineInUse || capacity > kInlineHandlers) {
                return List::Make(capacity);
            }
            List* list = ::new (static_cast<void*>(inlineBlock)) List;
            list->capacity = kInlineHandlers;
            list->home = this;
            inlineInUse = true;
            return list;
        }
        void InlineEnded() {
            inlineInUse = false;
            if (orphaned) {
                const std::shared_ptr<Core> last = std::move(self);
            }
        }
        // The event has ended: its handlers end (unless a raise holds them), and so does the core,
        // unless a raise still walks the list inside it; that raise lets the core go when it ends.
        void Orphan() {
            handlers.Reset();
            if (inlineInUse) {
                orphaned = true;
                return;
            }
            const std::shared_ptr<Core> last = std::move(self);
        }

        HandlerId Add(Handler&& handler, std::shared_ptr<void>&& kept) {
            if (firstHandlerHook != nullptr && handlers.list == nullptr) {
                firstHandlerHook(firstHandlerContext);
            }
            List* list = handlers.list;
            // A list that no raise holds is extended in place; one being raised is copied.
            if (list == nullptr) {
                handlers.Replace(MakeList(4));
            } else if (handlers.Shared()) {
                ListRef fresh(MakeList(std::max<std::size_t>(4, list->Live() + 1)));
                const Entry* entries = list->Entries();
                for (std::size_t i = 0; i < list->size; ++i) {
                    if (entries[i].removedAt == 0) {
                        fresh->Append(entries[i]);
                    }
                }
                handlers.Replace(fresh.list);
            } else if (list->size == list->capacity) {
                List* grown = List::Make(list->capacity * 2);
                Entry* entries = list->Entries();
                for (std::size_t i = 0; i < list->size; ++i) {
                    grown->Append(std::move(entries[i]));
                }
                handlers.Replace(grown);  // only moved-from handlers end with the old list
            }
            handlers->Append(++next, std::move(handler), std::move(kept));
            return next;
        }
        bool Remove(HandlerId id) {
            List* list = handlers.list;
            if (list == nullptr || id == 0) {
                return false;
            }
            const Entry* entries = list->Entries();
            std::size_t at = 0;
            while (at < list->size && (entries[at].id != id || entries[at].removedAt != 0)) {
                ++at;
            }
            if (at == list->size) {
                return false;
            }
            Take(at);
            return true;
        }
        bool RemoveHook(HookFunction function, void* context) {
            List* list = handlers.list;
            if (list == nullptr) {
                return false;
            }
            const Entry* entries = list->Entries();
            for (std::size_t at = list->size; at-- > 0;) {
                const Hook* hook =
                    entries[at].removedAt == 0 ? entries[at].handler.template target<Hook>() : nullptr;
                if (hook != nullptr && hook->function == function && hook->context == context) {
                    Take(at);
                    return true;
                }
            }
            return false;
        }
        // Takes the listed entry `at` out of the list, or marks it while raises walk the list.
        void Take(std::size_t at) {
            List* list = handlers.list;
            Entry ending;
            if (list->walks > 0) {
                list->Entries()[at].removedAt = list->raises;
                ++list->removed;
            } else {
                ending = list->Erase(at);
            }
            if (list->Live() == 0) {
                handlers.Reset();
            }
        }
        void Unsubscribe(std::uint64_t id) override { Remove(id); }

        std::weak_ptr<ISubscriptionSource> Source() {
            if (self == nullptr) {
                self = std::shared_ptr<Core>(this, [](Core*) {});
            }
            return self;
        }
    };

    Core& MadeCore() {
        if (core_ == nullptr) {
            auto made = std::make_shared<Core>();
            core_ = made.get();
            core_->self = std::move(made);
        }
        return *core_;
    }

    // Held through the core's own `self`, so that an event takes one pointer in every model
    // property that has one.
    Core* core_ = nullptr;
};

// An Event whose core, with the block of its first handlers, lives inside it instead of a block of
// its own: for owners made by the thousand whose event nearly always gets a handler (a model's
// Disposing), it saves an allocation each. It must not end while it is raised (its raise walks
// memory the event holds); a subscription may outlive it, as with any Event.
template <class... Args>
class InPlaceEvent : public Event<Args...> {
    using Core = typename Event<Args...>::Core;

public:
    InPlaceEvent() { this->core_ = ::new (static_cast<void*>(space_)) Core; }
    ~InPlaceEvent() {
        // As an Event ends: the handlers end while the event no longer points at its core, then the
        // subscriptions' handle lets go.
        Core* core = std::exchange(this->core_, nullptr);
        core->handlers.Reset();
        core->self.reset();
        core->~Core();
    }

private:
    alignas(Core) unsigned char space_[sizeof(Core)];
};

}  // namespace Quor::Reactive
