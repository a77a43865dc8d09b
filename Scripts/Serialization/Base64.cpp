#include "Serialization/Base64.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace Quorvel::Serialization {

using Quor::MVRP::Serialization::ByteBuffer;

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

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

// The letter's six bits already at their place in a group's 24 (`shift`), or the top bit for
// anything outside the alphabet, so a group is four loads and three ors.
constexpr std::array<std::uint32_t, 256> MakePlacedTable(unsigned shift) {
    std::array<std::uint32_t, 256> table{};
    for (std::size_t c = 0; c < table.size(); ++c) {
        table[c] = kDecode[c] < 0 ? 0x80000000u : static_cast<std::uint32_t>(kDecode[c]) << shift;
    }
    return table;
}
constexpr auto kPlaced0 = MakePlacedTable(18);
constexpr auto kPlaced1 = MakePlacedTable(12);
constexpr auto kPlaced2 = MakePlacedTable(6);
constexpr auto kPlaced3 = MakePlacedTable(0);

#if defined(__x86_64__)
// 32 letters at a time into 24 bytes, on processors that have the 256-bit integer instructions:
// a letter's nibbles pick two masks that meet only for letters outside the alphabet, its high
// nibble (and whether it is '/') the offset that turns it into its six bits, and two multiply-adds
// join four of those into three bytes. Stops before the text's last 32 letters and before the
// output's last 32 bytes (a store writes 32). Returns how many letters it read, or npos at a
// letter outside the alphabet.
[[gnu::target("avx2")]] std::size_t DecodeWide(const unsigned char* in, std::size_t letters,
                                               std::uint8_t* out, std::size_t room) {
    const __m256i lowMask = _mm256_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13,
                                             0x1A, 0x1B, 0x1B, 0x1B, 0x1A, 0x15, 0x11, 0x11, 0x11, 0x11, 0x11,
                                             0x11, 0x11, 0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
    const __m256i highMask = _mm256_setr_epi8(
        0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10,
        0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10);
    const __m256i offsets = _mm256_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16,
                                             19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m256i nibble = _mm256_set1_epi8(0x0f);
    const __m256i slash = _mm256_set1_epi8('/');
    const __m256i pairs = _mm256_set1_epi32(0x01400140);
    const __m256i quads = _mm256_set1_epi32(0x00011000);
    const __m256i bytes = _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1, 2, 1, 0, 6,
                                           5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7);
    std::size_t read = 0;
    for (; read + 32 <= letters && room >= 32; read += 32, out += 24, room -= 24) {
        const __m256i text = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + read));
        const __m256i high = _mm256_and_si256(_mm256_srli_epi32(text, 4), nibble);
        const __m256i low = _mm256_and_si256(text, nibble);
        if (!_mm256_testz_si256(_mm256_shuffle_epi8(lowMask, low), _mm256_shuffle_epi8(highMask, high))) {
            return std::string_view::npos;
        }
        const __m256i roll =
            _mm256_shuffle_epi8(offsets, _mm256_add_epi8(_mm256_cmpeq_epi8(text, slash), high));
        const __m256i sixes = _mm256_add_epi8(text, roll);
        const __m256i joined = _mm256_madd_epi16(_mm256_maddubs_epi16(sixes, pairs), quads);
        const __m256i packed = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(joined, bytes), lanes);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), packed);
    }
    return read;
}

bool HasWide() {
    static const bool wide = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return wide;
}
#endif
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
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }
    // Sized once and filled in place; padding only in the last group, only at its end.
    ByteBuffer out(text.size() / 4 * 3 - padding);
    std::uint8_t* at = out.data();
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    // Every group before the last: four letters of the alphabet ('=' decodes as -1 too).
    const std::size_t whole = text.empty() ? 0 : text.size() - 4;
    std::size_t i = 0;
#if defined(__x86_64__)
    if (HasWide()) {
        i = DecodeWide(in, whole, at, out.size());
        if (i == std::string_view::npos) {
            return std::nullopt;
        }
        at += i / 4 * 3;
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        // Two groups at a time, their six bytes stored as one eight-byte word while two more
        // bytes of the output follow (the next groups write over them).
        for (; i + 8 <= whole && static_cast<std::size_t>(out.data() + out.size() - at) >= 8; i += 8) {
            const std::uint32_t a =
                kPlaced0[in[i]] | kPlaced1[in[i + 1]] | kPlaced2[in[i + 2]] | kPlaced3[in[i + 3]];
            const std::uint32_t b =
                kPlaced0[in[i + 4]] | kPlaced1[in[i + 5]] | kPlaced2[in[i + 6]] | kPlaced3[in[i + 7]];
            if (((a | b) & 0x80000000u) != 0) {
                return std::nullopt;
            }
            const std::uint64_t word = __builtin_bswap64(((std::uint64_t{a} << 24) | b) << 16);
            std::memcpy(at, &word, sizeof word);
            at += 6;
        }
    }
    for (; i < whole; i += 4) {
        const std::uint32_t n =
            kPlaced0[in[i]] | kPlaced1[in[i + 1]] | kPlaced2[in[i + 2]] | kPlaced3[in[i + 3]];
        if ((n & 0x80000000u) != 0) {
            return std::nullopt;
        }
        at[0] = static_cast<std::uint8_t>(n >> 16);
        at[1] = static_cast<std::uint8_t>(n >> 8);
        at[2] = static_cast<std::uint8_t>(n);
        at += 3;
    }
    for (; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::uint32_t n = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            int v = 0;
            if (c == '=') {
                if (!last || k < 4 - padding) {
                    return std::nullopt;
                }
            } else {
                v = kDecode[static_cast<unsigned char>(c)];
                if (v < 0) {
                    return std::nullopt;
                }
            }
            n = (n << 6) | static_cast<std::uint32_t>(v);
        }
        *at++ = static_cast<std::uint8_t>(n >> 16);
        if (!last || padding < 2) {
            *at++ = static_cast<std::uint8_t>(n >> 8);
        }
        if (!last || padding < 1) {
            *at++ = static_cast<std::uint8_t>(n);
        }
    }
    return out;
}

}  // namespace Quorvel::Serialization
