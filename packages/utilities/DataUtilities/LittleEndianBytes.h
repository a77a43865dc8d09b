#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Quor::QuorUtilities::DataUtilities {

// Appends little-endian values to a byte list it does not own.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void U32(std::uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8) {
            out_.push_back(static_cast<std::uint8_t>(v >> shift));
        }
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }
    void Bool(bool v) { out_.push_back(v ? 1 : 0); }
    void Count(std::size_t n) { U32(static_cast<std::uint32_t>(n)); }
    void Vec2(const glm::vec2& v) {
        F32(v.x);
        F32(v.y);
    }
    void Vec3(const glm::vec3& v) {
        Vec2({v.x, v.y});
        F32(v.z);
    }
    void Vec4(const glm::vec4& v) {
        Vec3({v.x, v.y, v.z});
        F32(v.w);
    }
    void Raw(const void* data, std::size_t size) {
        // Resize and copy rather than a range insert: GCC 12 at -O3 reports a false overflow
        // (-Wstringop-overflow) in the inlined insert.
        if (size == 0) {
            return;
        }
        const std::size_t at = out_.size();
        out_.resize(at + size);
        std::memcpy(out_.data() + at, data, size);
    }
    // Byte count, then the bytes.
    void String(std::string_view s) {
        Count(s.size());
        Raw(s.data(), s.size());
    }
    template <typename Items, typename F>
    void List(const Items& items, F write) {
        Count(items.size());
        for (const auto& item : items) {
            write(item);
        }
    }

private:
    std::vector<std::uint8_t>& out_;
};

// Sequential little-endian reader over bytes it does not own. Every read checks the bytes that
// remain first, and every count is checked against them before anything is allocated; a
// failure calls `fail(what, position)`, which throws the caller's own error.
class ByteReader {
public:
    using FailFunction = void (*)(const std::string& what, std::size_t position);

    ByteReader(std::span<const std::uint8_t> bytes, FailFunction fail, std::size_t position = 0)
        : bytes_(bytes), fail_(fail), position_(position) {
        if (position > bytes.size()) {
            Fail("starts past the end of " + std::to_string(bytes.size()) + " bytes");
        }
    }

    [[noreturn]] void Fail(const std::string& what) const {
        fail_(what, position_);
        std::abort();  // fail always throws
    }
    void Need(std::size_t size) const {
        if (Remaining() < size) {
            Fail("needs " + std::to_string(size) + " more bytes but " + std::to_string(Remaining()) +
                 " remain");
        }
    }

    std::uint32_t U32() {
        Need(4);
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            v |= static_cast<std::uint32_t>(bytes_[position_ + i]) << (8 * i);
        }
        position_ += 4;
        return v;
    }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    float F32() { return std::bit_cast<float>(U32()); }
    bool Bool() {
        Need(1);
        return bytes_[position_++] != 0;
    }
    glm::vec3 Vec3() {
        const float x = F32();
        const float y = F32();
        return {x, y, F32()};
    }

    // A count of items of at least itemSize bytes each, checked against what remains.
    std::size_t Count(std::size_t itemSize) { return CheckCount(U32(), itemSize); }
    // A count already read (as a number the remaining bytes must hold that many items of).
    std::size_t CheckCount(std::uint64_t n, std::size_t itemSize) {
        if (itemSize > 0 && n > Remaining() / itemSize) {
            position_ -= 4;
            Fail("counts " + std::to_string(n) + " items that the remaining bytes cannot hold");
        }
        return static_cast<std::size_t>(n);
    }
    // `size` bytes as text.
    std::string Text(std::size_t size) {
        Need(size);
        std::string s(reinterpret_cast<const char*>(bytes_.data() + position_), size);
        position_ += size;
        return s;
    }
    // A byte count, then the bytes.
    std::string String() { return Text(Count(1)); }
    std::span<const std::uint8_t> Raw(std::size_t size) {
        Need(size);
        const auto raw = bytes_.subspan(position_, size);
        position_ += size;
        return raw;
    }
    template <typename T, typename F>
    std::vector<T> List(std::size_t itemSize, F read) {
        const std::size_t n = Count(itemSize);
        std::vector<T> items;
        items.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            items.push_back(read());
        }
        return items;
    }

    // Steps back over the last `size` bytes read, so a failure names the value's own position.
    void StepBack(std::size_t size) { position_ -= size; }
    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return bytes_.size() - position_; }
    std::size_t Size() const { return bytes_.size(); }
    bool AtEnd() const { return position_ == bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    FailFunction fail_;
    std::size_t position_;
};

}  // namespace Quor::QuorUtilities::DataUtilities
