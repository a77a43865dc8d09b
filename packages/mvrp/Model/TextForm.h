#pragma once

#include <charconv>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "utilities/DataUtilities/EnumTable.h"

namespace Quor::MVRP::Model {

// The readable name of a type (demangled, namespaces kept).
std::string DemangledTypeName(const std::type_info& type);
std::string DemangledName(const char* mangled);

// The class name without namespaces or template arguments.
std::string SimpleTypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = DemangledTypeName(typeid(T));
    return name;
}

std::string FloatText(float value);
std::string FloatText(double value);

template <class T>
concept HasMemberToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
concept HasAdlToString = requires(const T& v) {
    { ToString(v) } -> std::convertible_to<std::string_view>;
};

// The text form of a property value: numbers as digits, bools as True/False, models by
// their own ToString, missing objects as "null", enumerations by their name table when
// they have one.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return FloatText(value);
    } else if constexpr (HasMemberToString<T>) {
        return value.ToString();
    } else if constexpr (HasAdlToString<T>) {
        return std::string(ToString(value));
    } else if constexpr (QuorUtilities::DataUtilities::NamedEnum<T>) {
        return QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(value);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else {
        return TypeName<T>();
    }
}

template <class T>
std::string ToText(const std::shared_ptr<T>& value) {
    if (!value) {
        return "null";
    }
    return ToText(*value);
}

template <glm::length_t L, class T, glm::qualifier Q>
std::string ToText(const glm::vec<L, T, Q>& value) {
    std::string text = "(";
    for (glm::length_t i = 0; i < L; ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += ToText(value[i]);
    }
    return text + ")";
}

}  // namespace Quor::MVRP::Model
