#pragma once

#include <utility>

namespace Quor::QuorUtilities::DataUtilities::DictionaryExtensions {

// Adds `value` to the collection under `key`, creating an empty collection first when
// the key is missing.
template <class Map, class Key, class Value>
void Add(Map& dictionary, const Key& key, Value&& value) {
    auto& collection = dictionary[key];
    if constexpr (requires { collection.push_back(std::forward<Value>(value)); }) {
        collection.push_back(std::forward<Value>(value));
    } else {
        collection.insert(std::forward<Value>(value));
    }
}

// Stores updater(old, updateValue) under key; old is the value type's default when the
// key is missing. One lookup, one store.
template <class Map, class Key, class Value, class Updater>
void UpdateValue(Map& dictionary, const Key& key, const Value& updateValue, Updater&& updater) {
    auto [it, inserted] = dictionary.try_emplace(key);
    it->second = updater(static_cast<const typename Map::mapped_type&>(it->second), updateValue);
}

// Adds `addition` to the count under key; a missing key counts from 0.
template <class Map, class Key>
void AddToValue(Map& dictionary, const Key& key, int addition) {
    UpdateValue(dictionary, key, addition, [](int old, int add) { return old + add; });
}

}  // namespace Quor::QuorUtilities::DataUtilities::DictionaryExtensions
