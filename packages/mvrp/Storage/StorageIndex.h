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
    using Entry = std::shared_ptr<TModel>;

    explicit StorageIndex(KeyOf keyOf) : keyOf_(std::move(keyOf)) {}

    // The list's entry, or null; valid until the list changes.
    const Entry* Find(const IEntitiesStorage<TModel>& storage, int key) {
        const std::uint64_t revision = storage.Revision();
        if (!built_ || revision_ != revision) [[unlikely]] {
            if (revision % 2 != 0) {
                return Walk(storage, key);
            }
            Rebuild(storage);
        }
        if (key >= 0 && key < DenseKeys) [[likely]] {
            const auto slot = static_cast<std::size_t>(key);
            return slot < dense_.size() ? dense_[slot] : nullptr;
        }
        return FindSparse(key);
    }

private:
    // Keys from 0 below this sit in a table by key, the rest in a short list.
    static constexpr int DenseKeys = 1 << 16;

    const Entry* Walk(const IEntitiesStorage<TModel>& storage, int key) const {
        for (const auto& model : storage.Entities()) {
            if (model && keyOf_(*model) == key) {
                return &model;
            }
        }
        return nullptr;
    }

    const Entry* FindSparse(int key) const {
        for (const auto& [sparseKey, entry] : sparse_) {
            if (sparseKey == key) {
                return entry;
            }
        }
        return nullptr;
    }

    // The table holds the list's own entries: their addresses hold until the list changes,
    // which moves the revision.
    void Rebuild(const IEntitiesStorage<TModel>& storage) {
        std::fill(dense_.begin(), dense_.end(), nullptr);
        sparse_.clear();
        for (const auto& model : storage.Entities()) {
            if (!model) {
                continue;
            }
            const std::optional<int> key = keyOf_(*model);
            if (!key) {
                continue;
            }
            if (*key >= 0 && *key < DenseKeys) {
                const auto slot = static_cast<std::size_t>(*key);
                if (slot >= dense_.size()) {
                    dense_.resize(slot + 1, nullptr);
                }
                if (!dense_[slot]) {
                    dense_[slot] = &model;
                }
            } else if (!FindSparse(*key)) {
                sparse_.emplace_back(*key, &model);
            }
        }
        revision_ = storage.Revision();
        built_ = true;
    }

    KeyOf keyOf_;
    std::vector<const Entry*> dense_;
    std::vector<std::pair<int, const Entry*>> sparse_;
    std::uint64_t revision_ = 0;
    bool built_ = false;
};

}  // namespace Quor::MVRP::Storage
