#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "mvrp/Serialization/Bytes.h"
#include "mvrp/Serialization/SerializationException.h"
#include "utilities/DataUtilities/LittleEndianBytes.h"

namespace Quor::MVRP::Serialization {

// Sequential little-endian reader over one patch. Every read checks the bytes that
// remain first and throws EndOfDataException rather than reading past the end.
class ByteArrayConverter {
public:
    explicit ByteArrayConverter(ByteBuffer bytes) : owned_(std::move(bytes)), bytes_(owned_) {}
    // Reads `bytes` where they are; they must outlive the converter.
    static ByteArrayConverter Over(std::span<const std::uint8_t> bytes) {
        return ByteArrayConverter(bytes, 0);
    }
    // It may view its own bytes.
    ByteArrayConverter(const ByteArrayConverter&) = delete;
    ByteArrayConverter& operator=(const ByteArrayConverter&) = delete;

    // The reads of plain values take the bytes where they are (inline, since a load reads
    // many); only a read near the end goes through the checking reader.
    std::int32_t ReadInt() { return Holds(4) ? static_cast<std::int32_t>(TakeWord()) : ReadIntNearEnd(); }
    float ReadFloat() { return Holds(4) ? std::bit_cast<float>(TakeWord()) : ReadFloatNearEnd(); }
    bool ReadBool() { return Holds(1) ? bytes_[marker_++] != 0 : ReadBoolNearEnd(); }
    std::string ReadString();
    glm::vec3 ReadVector3() {
        if (!Holds(12)) {
            return ReadVector3NearEnd();
        }
        const float x = std::bit_cast<float>(TakeWord());
        const float y = std::bit_cast<float>(TakeWord());
        return {x, y, std::bit_cast<float>(TakeWord())};
    }

    // Makes `list` hold exactly the values read, updating it in place: existing items
    // are replaced first, surplus items removed, further items appended.
    template <class List>
    void ReadIntArray(List& list) {
        ReadArray(
            list, [this] { return static_cast<typename List::value_type>(ReadInt()); }, 4);
    }

    // `minItemBytes` is the least an item occupies; the count is checked against it
    // before anything is read or allocated. A negative count reads no items.
    template <class List, class Reader>
    void ReadArray(List& list, Reader&& reader, std::size_t minItemBytes = 1) {
        std::int32_t count = ReadInt();
        std::size_t c = count < 0 ? 0 : static_cast<std::size_t>(count);
        if (minItemBytes > 0 && c > Remaining() / minItemBytes) {
            throw EndOfDataException("Array of " + std::to_string(count) + " items does not fit in the " +
                                     std::to_string(Remaining()) + " remaining bytes");
        }
        std::size_t i = 0;
        while (i < ListSize(list)) {
            if (i < c) {
                SetAt(list, i, reader());
                ++i;
            } else {
                RemoveAt(list, i);
            }
        }
        while (i < c) {
            list.Add(reader());
            ++i;
        }
    }

    std::size_t Position() const { return marker_; }
    // The bytes read, for a reader that takes plain values itself and then moves the position
    // on with Seek (at most to the end).
    const std::uint8_t* Data() const { return bytes_.data(); }
    // The 32-bit little-endian word at `p`.
    static std::uint32_t WordAt(const std::uint8_t* p) {
        return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
               (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    }
    void Seek(std::size_t position) {
        if (position > bytes_.size()) {
            throw EndOfDataException("Seek to byte " + std::to_string(position) + " of " +
                                     std::to_string(bytes_.size()));
        }
        marker_ = position;
    }
    std::size_t Remaining() const { return bytes_.size() - marker_; }
    std::size_t Size() const { return bytes_.size(); }

private:
    ByteArrayConverter(std::span<const std::uint8_t> bytes, int) : bytes_(bytes) {}
    QuorUtilities::DataUtilities::ByteReader Reader() const;
    // Whether `size` more bytes remain; then TakeWord reads one 32-bit little-endian word.
    bool Holds(std::size_t size) const { return marker_ <= bytes_.size() && bytes_.size() - marker_ >= size; }
    std::uint32_t TakeWord() {
        const std::uint32_t word = WordAt(bytes_.data() + marker_);
        marker_ += 4;
        return word;
    }
    std::int32_t ReadIntNearEnd();
    float ReadFloatNearEnd();
    bool ReadBoolNearEnd();
    glm::vec3 ReadVector3NearEnd();

    template <class List>
    static std::size_t ListSize(const List& list) {
        return list.Count();
    }
    template <class List, class V>
    static void SetAt(List& list, std::size_t i, V&& v) {
        list.Set(i, std::forward<V>(v));
    }
    template <class List>
    static void RemoveAt(List& list, std::size_t i) {
        list.RemoveAt(i);
    }

    ByteBuffer owned_;
    std::span<const std::uint8_t> bytes_;
    std::size_t marker_ = 0;
};

// Adapts a std::vector to the list operations ReadArray uses.
template <class T>
struct VectorListAdapter {
    using value_type = T;
    std::vector<T>& items;
    std::size_t Count() const { return items.size(); }
    void Set(std::size_t i, T v) { items[i] = std::move(v); }
    void RemoveAt(std::size_t i) { items.erase(items.begin() + static_cast<std::ptrdiff_t>(i)); }
    void Add(T v) { items.push_back(std::move(v)); }
};

}  // namespace Quor::MVRP::Serialization
