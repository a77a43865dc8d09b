#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "data-management/DataRecord.h"

namespace Quorvel::Research::Effects {

// The value types a blackboard holds; Invalid is what a type text that names none of them
// parses to, and no map accepts it.
enum class ResearchEffectType : std::int32_t { Int, Float, Bool, Invalid };

std::string_view TypeName(ResearchEffectType type);

template <class T>
inline constexpr bool IsBlackboardValue =
    std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> || std::is_same_v<T, bool>;

template <class T>
constexpr ResearchEffectType TypeOf() {
    static_assert(IsBlackboardValue<T>);
    if constexpr (std::is_same_v<T, std::int32_t>) {
        return ResearchEffectType::Int;
    } else if constexpr (std::is_same_v<T, float>) {
        return ResearchEffectType::Float;
    } else {
        return ResearchEffectType::Bool;
    }
}

// One typed assignment of a blackboard key.
class ResearchEffect {
public:
    using Value = std::variant<std::int32_t, float, bool>;

    template <class T>
    static ResearchEffect Of(std::string key, T value) {
        return ResearchEffect(TypeOf<T>(), std::move(key), Value(value));
    }
    // An effect whose type no map accepts (what a broken table row would carry).
    static ResearchEffect Untyped(std::string key) {
        return ResearchEffect(ResearchEffectType::Invalid, std::move(key), Value(std::int32_t{0}));
    }

    // "int", "float" and "bool" (exact); anything else logs and gives Invalid.
    static ResearchEffectType ParseType(std::string_view type);
    // Reads the first value of `record` as the type (a value that does not parse logs the
    // reader's error and gives 0 or false). Invalid throws std::invalid_argument.
    static ResearchEffect Make(ResearchEffectType type, std::string key,
                               const Quor::DataManagement::DataRecord& record);
    // The effect of one table row; a row whose type text names no value type is logged and
    // gives none, so one broken row costs only its own key.
    static std::optional<ResearchEffect> FromRow(std::string_view table, std::string_view row,
                                                 std::string key,
                                                 const Quor::DataManagement::DataRecord& type,
                                                 const Quor::DataManagement::DataRecord& value);

    ResearchEffectType Type() const { return type_; }
    const std::string& Key() const { return key_; }
    const Value& GetValue() const { return value_; }

    template <class T>
    T As() const {
        return std::get<T>(value_);
    }

    bool operator==(const ResearchEffect&) const = default;

private:
    ResearchEffect(ResearchEffectType type, std::string key, Value value)
        : type_(type), key_(std::move(key)), value_(value) {}

    ResearchEffectType type_;
    std::string key_;
    Value value_;
};

}  // namespace Quorvel::Research::Effects
