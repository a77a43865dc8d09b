#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

#include "text/Ascii.h"

namespace Quor::DataManagement {

using Quorvel::Text::LowerAscii;

namespace Detail {

// `count` (at most eight) bytes of the text, the first in the lowest byte (the same on every
// machine).
constexpr std::uint64_t Word(const char* bytes, std::size_t count) {
    if (!std::is_constant_evaluated() && count == 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes, 8);
        if constexpr (std::endian::native == std::endian::big) {
            word = __builtin_bswap64(word);
        }
        return word;
    }
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < count; ++i) {
        word |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    }
    return word;
}

// A-Z lower-cased in each of the eight bytes at once; every other byte kept.
constexpr std::uint64_t LowerWord(std::uint64_t word) {
    constexpr std::uint64_t Ones = 0x0101010101010101ull;
    const std::uint64_t low = word & (0x7F * Ones);
    const std::uint64_t fromA = low + (0x80 - 'A') * Ones;      // top bit: at least 'A'
    const std::uint64_t pastZ = low + (0x80 - 'Z' - 1) * Ones;  // top bit: above 'Z'
    const std::uint64_t upper = fromA & ~pastZ & ~word & (0x80 * Ones);
    return word | (upper >> 2);
}

// One word's share of the hash: each place has its own multiplier, so the words of a text are
// multiplied side by side rather than one after the other.
constexpr std::uint64_t Spread(std::uint64_t word, std::size_t place) {
    return word * (0xC2B2AE3D27D4EB4Full + 2 * place * 0x9E3779B97F4A7C15ull);
}

}  // namespace Detail

// The hash of one part of a key: of the text with ASCII letters lower-cased (other bytes as they
// are), eight bytes a step; stable across runs and machines.
constexpr std::uint32_t LowerCaseHash(std::string_view text) {
    std::uint64_t h = 0x243F6A8885A308D3ull ^ text.size();
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        h += Detail::Spread(Detail::LowerWord(Detail::Word(text.data() + i, 8)), i / 8);
    }
    if (i < text.size()) {
        const std::size_t rest = text.size() - i;
        // The last eight bytes, shifted down to the ones not taken yet, when the text has them.
        const std::uint64_t word = text.size() >= 8 && !std::is_constant_evaluated()
                                       ? Detail::Word(text.data() + text.size() - 8, 8) >> (8 * (8 - rest))
                                       : Detail::Word(text.data() + i, rest);
        h += Detail::Spread(Detail::LowerWord(word), i / 8);
    }
    h ^= h >> 32;
    h *= 0xFF51AFD7ED558CCDull;
    return static_cast<std::uint32_t>(h ^ (h >> 29) ^ (h >> 47));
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
