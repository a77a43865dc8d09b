#pragma once

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <typeinfo>

#include <cxxabi.h>

namespace Quor::QuorUtilities::DataUtilities {

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

// An enumeration whose defined values are known at run time. Its name table is a function
// beside it, found by argument-dependent lookup, giving a constexpr array in declaration order:
//   inline constexpr std::array<EnumName<Kind>, 2> KindNames{{{Kind::A, "A"}, {Kind::B, "B"}}};
//   constexpr const auto& EnumNames(Kind) { return KindNames; }
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    EnumNames(e);
};

namespace EnumUtils {

template <NamedEnum E>
constexpr std::optional<std::string_view> TryNameOf(E value) {
    for (const auto& entry : EnumNames(E{})) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return std::nullopt;
}

template <NamedEnum E>
constexpr bool IsDefined(E value) {
    return TryNameOf(value).has_value();
}

// The enumeration's name without namespaces, for messages.
template <NamedEnum E>
std::string EnumTypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(E).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(E).name();
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

template <NamedEnum E>
std::int64_t NumberOf(E value) {
    return static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value));
}

// The value's name; a value outside the enumeration throws std::out_of_range.
template <NamedEnum E>
std::string_view NameOf(E value) {
    if (const auto name = TryNameOf(value)) {
        return *name;
    }
    throw std::out_of_range(EnumTypeName<E>() + " has no value " + std::to_string(NumberOf(value)));
}

// The value's name, or its number when it has none (for logs and texts).
template <NamedEnum E>
std::string NameOrNumber(E value) {
    if (const auto name = TryNameOf(value)) {
        return std::string(*name);
    }
    return std::to_string(NumberOf(value));
}

// The value of that number; a number that is not one of the enumeration's values throws
// std::out_of_range (saved and outside values are checked with it).
template <NamedEnum E>
E FromInt(std::int64_t number) {
    for (const auto& entry : EnumNames(E{})) {
        if (NumberOf(entry.value) == number) {
            return entry.value;
        }
    }
    throw std::out_of_range(EnumTypeName<E>() + " has no value " + std::to_string(number));
}

// The value of an exact name (letter case counts, surrounding blanks are ignored) or of a
// decimal number that is one of the enumeration's values; nothing otherwise.
template <NamedEnum E>
std::optional<E> TryParse(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    for (const auto& entry : EnumNames(E{})) {
        if (entry.name == text) {
            return entry.value;
        }
    }
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    for (const auto& entry : EnumNames(E{})) {
        if (NumberOf(entry.value) == number) {
            return entry.value;
        }
    }
    return std::nullopt;
}

}  // namespace EnumUtils
}  // namespace Quor::QuorUtilities::DataUtilities
