#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Quor::MVRP::Storage {

// A map from object addresses to values, open-addressed (linear probing, deletion by
// shifting back, no tombstones): once it has grown to its size, adding allocates nothing.
// A found value stays where it is until the next At or Erase.
template <class TKey, class TValue>
class PointerTable {
public:
    TValue* Find(const TKey* key) {
        if (slots_.empty()) {
            return nullptr;
        }
        for (std::size_t i = Home(key);; i = Next(i)) {
            if (slots_[i].key == key) {
                return &slots_[i].value;
            }
            if (slots_[i].key == nullptr) {
                return nullptr;
            }
        }
    }

    // The key's value, a default one added when it has none.
    TValue& At(const TKey* key) {
        if (TValue* found = Find(key)) {
            return *found;
        }
        if (!Fits(count_ + 1)) {
            Grow(slots_.empty() ? 16 : slots_.size() * 2);
        }
        std::size_t i = Home(key);
        while (slots_[i].key != nullptr) {
            i = Next(i);
        }
        slots_[i].key = key;
        ++count_;
        return slots_[i].value;
    }

    void Erase(const TKey* key) {
        if (slots_.empty()) {
            return;
        }
        std::size_t hole = Home(key);
        while (slots_[hole].key != key) {
            if (slots_[hole].key == nullptr) {
                return;
            }
            hole = Next(hole);
        }
        slots_[hole] = Slot{};
        --count_;
        // Each later entry of the run whose home does not lie between the hole and itself moves
        // back into the hole.
        for (std::size_t i = Next(hole); slots_[i].key != nullptr; i = Next(i)) {
            const std::size_t home = Home(slots_[i].key);
            const bool movesBack = hole <= i ? (home <= hole || home > i) : (home <= hole && home > i);
            if (movesBack) {
                slots_[hole] = std::move(slots_[i]);
                slots_[i] = Slot{};
                hole = i;
            }
        }
    }

    // Room for `count` keys, so that adding up to that many moves no entry.
    void Reserve(std::size_t count) {
        std::size_t slots = slots_.empty() ? 16 : slots_.size();
        while (count * 4 > slots * 3) {
            slots *= 2;
        }
        if (slots != slots_.size()) {
            Grow(slots);
        }
    }

    std::size_t Size() const { return count_; }

private:
    struct Slot {
        const TKey* key = nullptr;
        TValue value{};
    };

    std::size_t Home(const TKey* key) const {
        auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        bits = (bits >> 4) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(bits >> 32) & (slots_.size() - 1);
    }
    std::size_t Next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }

    bool Fits(std::size_t count) const { return count * 4 <= slots_.size() * 3; }

    void Grow(std::size_t slots) {
        std::vector<Slot> old = std::move(slots_);
        slots_ = std::vector<Slot>(slots);
        count_ = 0;
        for (auto& slot : old) {
            if (slot.key != nullptr) {
                At(slot.key) = std::move(slot.value);
            }
        }
    }

    std::vector<Slot> slots_;  // a power of two long
    std::size_t count_ = 0;
};

}  // namespace Quor::MVRP::Storage
