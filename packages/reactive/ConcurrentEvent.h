#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Quor::Reactive {

// A multicast event whose handlers may be added, removed and raised from any thread.
// A raise walks the list it found when it began (copy-on-write), so handlers added or
// removed meanwhile take effect at the next raise. Handlers run on the raising thread.
template <class... Args>
class ConcurrentEvent {
public:
    using Handler = std::function<void(Args...)>;

    ConcurrentEvent() = default;
    ConcurrentEvent(const ConcurrentEvent&) = delete;
    ConcurrentEvent& operator=(const ConcurrentEvent&) = delete;

    // Returns an id for Remove; 0 is never returned.
    std::uint64_t Add(Handler handler) {
        std::lock_guard lock(mutex_);
        auto list = handlers_ ? std::make_shared<List>(*handlers_) : std::make_shared<List>();
        list->push_back(Entry{++next_, std::move(handler)});
        handlers_ = std::move(list);
        return next_;
    }

    bool Remove(std::uint64_t id) {
        std::lock_guard lock(mutex_);
        if (!handlers_) {
            return false;
        }
        auto it =
            std::find_if(handlers_->begin(), handlers_->end(), [id](const Entry& e) { return e.id == id; });
        if (it == handlers_->end()) {
            return false;
        }
        auto list = std::make_shared<List>();
        for (const auto& e : *handlers_) {
            if (e.id != id) {
                list->push_back(e);
            }
        }
        handlers_ = list->empty() ? nullptr : std::shared_ptr<const List>(std::move(list));
        return true;
    }

    bool Empty() const {
        std::lock_guard lock(mutex_);
        return handlers_ == nullptr;
    }

    template <class... CallArgs>
    void Raise(CallArgs&&... args) const {
        std::shared_ptr<const List> list;
        {
            std::lock_guard lock(mutex_);
            list = handlers_;
        }
        if (!list) {
            return;
        }
        for (const auto& e : *list) {
            e.handler(args...);
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    mutable std::mutex mutex_;
    std::shared_ptr<const List> handlers_;
    std::uint64_t next_ = 0;
};

}  // namespace Quor::Reactive
