#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "mvrp/Storage/IStorage.h"

namespace Quor::MVRP::Storage {

// The first model of a storage's list under an integer key, found without walking the list:
// what FirstOrDefault(storage, key matches) finds. `KeyOf` gives a model's key, or nullopt for a
// model no key finds; a model's key must not change while it is in the list, except while the
// storage suppresses its notifications (a load resolving references). The table is rebuilt at
// the first lookup after the list changed; while notifications are suppressed lookups walk the
// list. Always used with the same storage, which outlives it.
template <class TModel, class KeyOf>
class StorageIndex {
public:
    explicit StorageIndex(KeyOf keyOf) : keyOf_(std::move(keyOf)) {}

    // The list's entry, or null; valid until the list changes.
    const std::shared_ptr<TModel>* Find(const IEntitiesStorage<TModel>& storage, int key) {
        const std::uint64_t revision = storage.Revision();
        if (revision % 2 != 0) {
            for (const auto& model : storage.Entities()) {
                if (model && keyOf_(*model) == key) {
                    return &model;
                }
            }
            return nullptr;
        }
        if (!list_ || revision_ != revision) {
            Rebuild(storage);
        }
        if (key >= 0 && key < DenseKeys) {
            if (static_cast<std::size_t>(key) >= dense_.size()) {
                return nullptr;
            }
            const std::int32_t at = dense_[static_cast<std::size_t>(key)];
            return at < 0 ? nullptr : &(*list_)[static_cast<std::size_t>(at)];
        }
        for (const auto& [sparseKey, at] : sparse_) {
            if (sparseKey == key) {
                return &(*list_)[at];
            }
        }
        return nullptr;
    }

private:
    // Keys from 0 below this sit in a table by key, the rest in a short list.
    static constexpr int DenseKeys = 1 << 16;

    void Rebuild(const IEntitiesStorage<TModel>& storage) {
        std::fill(dense_.begin(), dense_.end(), -1);
        sparse_.clear();
        const auto& list = storage.Entities();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) {
                continue;
            }
            const std::optional<int> key = keyOf_(*list[i]);
            if (!key) {
                continue;
            }
            if (*key >= 0 && *key < DenseKeys) {
                const auto slot = static_cast<std::size_t>(*key);
                if (slot >= dense_.size()) {
                    dense_.resize(slot + 1, -1);
                }
                if (dense_[slot] < 0) {
                    dense_[slot] = static_cast<std::int32_t>(i);
                }
            } else if (std::none_of(sparse_.begin(), sparse_.end(),
                                    [&](const auto& entry) { return entry.first == *key; })) {
                sparse_.emplace_back(*key, i);
            }
        }
        revision_ = storage.Revision();
        list_ = &list;
    }

    KeyOf keyOf_;
    std::vector<std::int32_t> dense_;
    std::vector<std::pair<int, std::size_t>> sparse_;
    std::uint64_t revision_ = 0;
    // The storage's own list, once built.
    const typename IEntitiesStorage<TModel>::EntityList* list_ = nullptr;
};

}  // namespace Quor::MVRP::Storage
