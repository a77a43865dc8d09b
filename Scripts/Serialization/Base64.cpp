#include "Serialization/Base64.h"

#include <array>
#include <cstdint>

namespace Quorvel::Serialization {

using Quor::MVRP::Serialization::ByteBuffer;

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// A letter's six bits, or -1 for anything outside the alphabet ('=' included).
constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    for (auto& v : table) {
        v = -1;
    }
    for (int i = 0; i < 64; ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = i;
    }
    return table;
}
constexpr auto kDecode = MakeDecodeTable();
}  // namespace

std::string Base64::Encode(const ByteBuffer& bytes) {
    // Sized once and filled in place.
    std::string out((bytes.size() + 2) / 3 * 4, '=');
    char* at = out.data();
    const std::uint8_t* in = bytes.data();
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        std::uint32_t n = (static_cast<std::uint32_t>(in[i]) << 16) |
                          (static_cast<std::uint32_t>(in[i + 1]) << 8) | in[i + 2];
        at[0] = kAlphabet[(n >> 18) & 63];
        at[1] = kAlphabet[(n >> 12) & 63];
        at[2] = kAlphabet[(n >> 6) & 63];
        at[3] = kAlphabet[n & 63];
        at += 4;
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The padding '=' is already in place.
        std::uint32_t n = static_cast<std::uint32_t>(in[i]) << 16;
        if (rest == 2) {
            n |= static_cast<std::uint32_t>(in[i + 1]) << 8;
            at[2] = kAlphabet[(n >> 6) & 63];
        }
        at[0] = kAlphabet[(n >> 18) & 63];
        at[1] = kAlphabet[(n >> 12) & 63];
    }
    return out;
}

std::optional<ByteBuffer> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    if (text.empty()) {
        return ByteBuffer{};
    }
    // Padding only in the last group, only at its end.
    std::size_t padding = 0;
    if (text.back() == '=') {
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }
    ByteBuffer out(text.size() / 4 * 3 - padding);
    std::uint8_t* at = out.data();
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    // Every group before the last is four letters of the alphabet.
    const std::size_t whole = text.size() - 4;
    for (std::size_t i = 0; i < whole; i += 4) {
        const int a = kDecode[in[i]];
        const int b = kDecode[in[i + 1]];
        const int c = kDecode[in[i + 2]];
        const int d = kDecode[in[i + 3]];
        if ((a | b | c | d) < 0) {
            return std::nullopt;
        }
        const auto n = static_cast<std::uint32_t>(a << 18 | b << 12 | c << 6 | d);
        *at++ = static_cast<std::uint8_t>(n >> 16);
        *at++ = static_cast<std::uint8_t>(n >> 8);
        *at++ = static_cast<std::uint8_t>(n);
    }
    // The last group: its padding stands for no letter, and a '=' anywhere else is refused.
    const std::size_t letters = 4 - padding;
    std::uint32_t n = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const int v = k < letters ? kDecode[in[whole + k]] : 0;
        if (v < 0) {
            return std::nullopt;
        }
        n = (n << 6) | static_cast<std::uint32_t>(v);
    }
    for (std::size_t b = 0; b + 1 < letters; ++b) {
        *at++ = static_cast<std::uint8_t>(n >> (16 - 8 * b));
    }
    return out;
}

}  // namespace Quorvel::Serialization
