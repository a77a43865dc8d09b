/*
 * Gives derived map types a read-only face over a shared inner map. Lookups, copies and iteration
 * all go to that map through one shared pointer and nothing is cached, so a holder of a non-const
 * pointer to the same map can still change what is reported. Queries dereference the pointer
 * unchecked, so the constructor must not be given null.
 */
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace Quorvel::Utilities {

// Base of named read-only map types: every query is the inner map's answer unchanged
// (the indexer throws std::out_of_range for a missing key).
template <class TKey, class TValue, class Map = std::unordered_map<TKey, TValue>>
class ReadOnlyDictionaryWrapper {
public:
    using const_iterator = typename Map::const_iterator;

    virtual ~ReadOnlyDictionaryWrapper() = default;

    virtual bool ContainsKey(const TKey& key) const { return dictionary_->find(key) != dictionary_->end(); }
    virtual bool TryGetValue(const TKey& key, TValue& value) const {
        auto it = dictionary_->find(key);
        if (it == dictionary_->end()) {
            // A miss overwrites whatever the caller had in value, so a fallback set before the
            // call does not survive it.
            value = TValue();
            return false;
        }
        value = it->second;
        return true;
    }
    virtual const TValue& operator[](const TKey& key) const { return dictionary_->at(key); }
    // Keys and Values both copy in the map's iteration order, so equal positions belong to the
    // same entry while the map stays unchanged.
    virtual std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const auto& [key, value] : *dictionary_) {
            keys.push_back(key);
        }
        return keys;
    }
    virtual std::vector<TValue> Values() const {
        std::vector<TValue> values;
        for (const auto& [key, value] : *dictionary_) {
            values.push_back(value);
        }
        return values;
    }
    virtual std::size_t Count() const { return dictionary_->size(); }
    const_iterator begin() const { return dictionary_->begin(); }
    const_iterator end() const { return dictionary_->end(); }

protected:
    explicit ReadOnlyDictionaryWrapper(std::shared_ptr<const Map> dictionary)
        : dictionary_(std::move(dictionary)) {}

private:
    std::shared_ptr<const Map> dictionary_;
};

}  // namespace Quorvel::Utilities
