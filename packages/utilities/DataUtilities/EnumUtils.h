/*
 * Converts enumeration values to integers by their bytes and lists the named values that overlap a
 * given one. The range stores just the bits; its iterators step through a sorted table shared by
 * all ranges of the same enumeration and skip entries that don't match.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <vector>

#include "utilities/DataUtilities/EnumTable.h"

namespace Quor::QuorUtilities::DataUtilities::EnumUtils {

// The value's bytes copied into a zero-filled TResult: a 32-bit -1 becomes 4294967295
// in a 64-bit integer (zero-extended, not sign-extended).
template <class TEnum, class TResult>
TResult ConvertTo(TEnum value) {
    static_assert(std::is_trivially_copyable_v<TEnum> && std::is_trivially_copyable_v<TResult>);
    TResult result{};
    // The smaller size bounds the copy, so neither object is overrun; a narrower result receives
    // only the first bytes in memory.
    std::memcpy(&result, &value, std::min(sizeof(TEnum), sizeof(TResult)));
    return result;
}

// The defined values of T (its name table) that share a bit with `value`, produced lazily
// in ascending order of their unsigned value; names with one value are all produced.
template <class T>
class FlagsRange {
    static_assert(std::is_enum_v<T>, "GetFlags needs an enumeration");

public:
    explicit FlagsRange(T value) : bits_(ConvertTo<T, std::int64_t>(value)) {}

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = T;

        iterator() = default;
        // Skipping here puts begin on the first match, or on the end position when nothing
        // matches.
        iterator(std::size_t index, std::int64_t bits) : index_(index), bits_(bits) { Skip(); }
        T operator*() const { return Sorted()[index_]; }
        iterator& operator++() {
            ++index_;
            Skip();
            return *this;
        }
        iterator operator++(int) {
            auto copy = *this;
            ++*this;
            return copy;
        }
        // Compares positions only, so both iterators must come from the same range.
        friend bool operator==(const iterator& a, const iterator& b) { return a.index_ == b.index_; }

    private:
        void Skip() {
            const auto& values = Sorted();
            // With bits 6 and entries 0, 1, 2, 4 and 8, this stops at 2 and 4. An entry of 0
            // shares no bit and is not produced, even for a value of 0.
            while (index_ < values.size() && (ConvertTo<T, std::int64_t>(values[index_]) & bits_) == 0) {
                ++index_;
            }
        }
        std::size_t index_ = 0;
        std::int64_t bits_ = 0;
    };

    iterator begin() const { return iterator(0, bits_); }
    iterator end() const { return iterator(Sorted().size(), bits_); }

private:
    static const std::vector<T>& Sorted() {
        // Built once per enumeration on first use; the language makes this initialisation
        // thread-safe.
        static const std::vector<T> values = [] {
            std::vector<T> v;
            for (const auto& entry : EnumNames(T{})) {
                v.push_back(entry.value);
            }
            // Negative values sort last, as a 32-bit -1 compares as 4294967295; the stable sort
            // keeps names of equal value in declaration order.
            std::stable_sort(v.begin(), v.end(), [](T a, T b) {
                return ConvertTo<T, std::uint64_t>(a) < ConvertTo<T, std::uint64_t>(b);
            });
            return v;
        }();
        return values;
    }

    std::int64_t bits_;
};

template <class T>
FlagsRange<T> GetFlags(T value) {
    return FlagsRange<T>(value);
}

}  // namespace Quor::QuorUtilities::DataUtilities::EnumUtils
