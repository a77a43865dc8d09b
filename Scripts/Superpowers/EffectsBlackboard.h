#pragma once

#include <cstddef>
#include <type_traits>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "logging/QuorLog.h"
#include "reactive/Event.h"

namespace Quorvel::Superpowers {

// The values research has written for one superpower, by key, in the order the keys were
// first set. A read of a missing key (or of a key holding another type) logs and yields the
// type's default.
class EffectsBlackboard {
public:
    using Value = std::variant<float, std::int32_t, bool>;

    template <class T>
    T Get(std::string_view key) const {
        static_assert(std::is_same_v<T, float> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, bool>);
        if (const Value* value = Find(key)) {
            if (const T* typed = std::get_if<T>(value)) {
                return *typed;
            }
        }
        Utilities::Logging::QuorLog::Error(fmt::format("Failed to get blackboard entry of type {0} with key {1}", TypeName<T>(), key));
        return T{};
    }

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // Stores the value and then raises ValueModified.
    template <class T>
    void Set(std::string_view key, T value) {
        static_assert(std::is_same_v<T, float> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, bool>);
        if (Value* existing = Find(key)) {
            *existing = value;
        } else {
            entries_.emplace_back(std::string(key), Value(value));
        }
        valueModified_.Raise(*this);
    }

    Quor::Reactive::Event<EffectsBlackboard&>& ValueModified() { return valueModified_; }

    const std::vector<std::pair<std::string, Value>>& Entries() const { return entries_; }

private:
    template <class T>
    static constexpr std::string_view TypeName() {
        if constexpr (std::is_same_v<T, float>) {
            return "float";
        } else if constexpr (std::is_same_v<T, bool>) {
            return "bool";
        } else {
            return "int";
        }
    }

    const Value* Find(std::string_view key) const {
        for (const auto& [name, value] : entries_) {
            if (name == key) {
                return &value;
            }
        }
        return nullptr;
    }
    Value* Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    std::vector<std::pair<std::string, Value>> entries_;
    Quor::Reactive::Event<EffectsBlackboard&> valueModified_;
};

}  // namespace Quorvel::Superpowers
