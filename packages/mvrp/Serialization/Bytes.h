#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "utilities/DataUtilities/LittleEndianBytes.h"

namespace Quor::MVRP::Serialization {

using ByteBuffer = std::vector<std::uint8_t>;

// Little-endian writers of the saved value kinds.
namespace Bytes {

// Writes `word` little-endian at `to`, which has room for it; returns the end of it.
inline std::uint8_t* PutWord(std::uint8_t* to, std::uint32_t word) {
    to[0] = static_cast<std::uint8_t>(word);
    to[1] = static_cast<std::uint8_t>(word >> 8);
    to[2] = static_cast<std::uint8_t>(word >> 16);
    to[3] = static_cast<std::uint8_t>(word >> 24);
    return to + 4;
}

namespace Detail {
// Writes the words in place of `count` new bytes: one size step per value, not one per byte.
template <std::size_t Count>
inline void AppendWords(ByteBuffer& out, const std::array<std::uint32_t, Count>& words) {
    const std::size_t at = out.size();
    out.resize(at + 4 * Count);
    std::uint8_t* p = out.data() + at;
    for (std::uint32_t word : words) {
        p = PutWord(p, word);
    }
}
}  // namespace Detail

inline void AppendInt(ByteBuffer& out, std::int32_t value) {
    Detail::AppendWords<1>(out, {static_cast<std::uint32_t>(value)});
}
inline void AppendFloat(ByteBuffer& out, float value) {
    Detail::AppendWords<1>(out, {std::bit_cast<std::uint32_t>(value)});
}
inline void AppendBool(ByteBuffer& out, bool value) {
    out.push_back(value ? 1 : 0);
}
// Byte count, then the UTF-8 bytes.
inline void AppendString(ByteBuffer& out, std::string_view value) {
    QuorUtilities::DataUtilities::ByteWriter(out).String(value);
}
inline void AppendVector3(ByteBuffer& out, const glm::vec3& value) {
    Detail::AppendWords<3>(out, {std::bit_cast<std::uint32_t>(value.x), std::bit_cast<std::uint32_t>(value.y),
                                 std::bit_cast<std::uint32_t>(value.z)});
}

// Count, then the items: exactly 4 + 4n bytes.
template <class List>
void AppendIntList(ByteBuffer& out, const List& list) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& item : list) {
        ++count;
    }
    AppendInt(out, static_cast<std::int32_t>(count));
    for (const auto& item : list) {
        AppendInt(out, static_cast<std::int32_t>(item));
    }
}

// The 32-bit little-endian integer at `offset`; the caller checks that 4 bytes remain.
inline std::int32_t IntAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    const std::uint8_t* p = bytes.data() + offset;
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
        (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}

// Overwrites the 32-bit value at `offset` (a length written once the bytes after it are).
inline void SetIntAt(ByteBuffer& bytes, std::size_t offset, std::int32_t value) {
    PutWord(bytes.data() + offset, static_cast<std::uint32_t>(value));
}

template <class F>
ByteBuffer Make(F&& write) {
    ByteBuffer out;
    write(out);
    return out;
}

inline ByteBuffer OfInt(std::int32_t v) {
    return Make([&](ByteBuffer& b) { AppendInt(b, v); });
}
inline ByteBuffer OfFloat(float v) {
    return Make([&](ByteBuffer& b) { AppendFloat(b, v); });
}
inline ByteBuffer OfBool(bool v) {
    return Make([&](ByteBuffer& b) { AppendBool(b, v); });
}
inline ByteBuffer OfString(std::string_view v) {
    return Make([&](ByteBuffer& b) { AppendString(b, v); });
}
inline ByteBuffer OfVector3(const glm::vec3& v) {
    return Make([&](ByteBuffer& b) { AppendVector3(b, v); });
}

}  // namespace Bytes
}  // namespace Quor::MVRP::Serialization
