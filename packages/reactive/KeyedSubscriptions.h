#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "reactive/CompositeDisposable.h"

namespace Quor::Reactive {

// Subscriptions held per key (what watches one entity, say), each key's ended on its own.
// What is ended is first taken out of the holder, so a handler that runs while it ends, or
// that ends its own key from inside a delivery, finds the holder consistent.
template <class Key>
class KeyedSubscriptions {
public:
    KeyedSubscriptions() = default;
    KeyedSubscriptions(const KeyedSubscriptions&) = delete;
    KeyedSubscriptions& operator=(const KeyedSubscriptions&) = delete;
    ~KeyedSubscriptions() { Clear(); }

    // The subscriptions held under `key`; an empty set is held there when there is none. The
    // reference lasts until the key is ended.
    CompositeDisposable& At(const Key& key) {
        auto& slot = held_[key];
        if (!slot) {
            slot = std::make_unique<CompositeDisposable>();
        }
        return *slot;
    }

    // Ends what `key` holds and holds an empty set there instead.
    CompositeDisposable& Renew(const Key& key) {
        End(key);
        return At(key);
    }

    // Ends what `key` holds; false when it holds nothing.
    bool End(const Key& key) {
        auto it = held_.find(key);
        if (it == held_.end()) {
            return false;
        }
        auto ended = std::move(it->second);
        held_.erase(it);
        ended->Dispose();
        return true;
    }

    void Clear() {
        auto ended = std::move(held_);
        held_.clear();
        for (auto& [key, subscriptions] : ended) {
            subscriptions->Dispose();
        }
    }

    bool Contains(const Key& key) const { return held_.contains(key); }
    std::size_t Count() const { return held_.size(); }
    bool Empty() const { return held_.empty(); }

    // The keys held, in ascending order.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(held_.size());
        for (const auto& [key, subscriptions] : held_) {
            keys.push_back(key);
        }
        return keys;
    }

private:
    std::map<Key, std::unique_ptr<CompositeDisposable>> held_;
};

}  // namespace Quor::Reactive
