#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "text/Ascii.h"

namespace Quor::DataManagement {

using Quorvel::Text::LowerAscii;

// 32-bit FNV-1a of the text with ASCII letters lower-cased (other bytes as they are): the hash
// of one part of a key, stable across runs and machines.
constexpr std::uint32_t LowerCaseHash(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(LowerAscii(c));
        h = (h ^ byte) * 16777619u;
    }
    return h;
}

// The hash of a whole key: ((h(table) * 397) ^ h(instance)) * 397 ^ h(value), wrapping.
constexpr std::uint32_t KeyHash(std::uint32_t table, std::uint32_t instance, std::uint32_t value) {
    return (((table * 397u) ^ instance) * 397u) ^ value;
}

// A table, instance or value name together with the hash of its lower-cased text. The generated
// names are constants, so their hashes are worked out by the compiler and a read with them
// hashes nothing; any text converts to a name (its hash is then taken at once, without a copy).
class DataName {
public:
    constexpr DataName(std::string_view text) : text_(text), hash_(LowerCaseHash(text)) {}
    constexpr DataName(const char* text) : DataName(std::string_view(text)) {}
    DataName(const std::string& text) : DataName(std::string_view(text)) {}

    constexpr std::string_view Text() const { return text_; }
    constexpr std::uint32_t Hash() const { return hash_; }
    constexpr operator std::string_view() const { return text_; }

    // The exact texts (letter case and blanks count).
    friend constexpr bool operator==(const DataName& a, const DataName& b) { return a.text_ == b.text_; }
    friend std::ostream& operator<<(std::ostream& out, const DataName& name) { return out << name.text_; }

private:
    std::string_view text_;
    std::uint32_t hash_;
};

}  // namespace Quor::DataManagement
