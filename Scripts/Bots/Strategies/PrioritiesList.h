#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace Quorvel::Bots::Strategies {

// An ordered list of priorities: appending keeps each value once (at its first place), and
// setting a value at an index moves it there. Everything else acts on the list unchanged.
template <class TEnum>
class PrioritiesList {
public:
    using const_iterator = typename std::vector<TEnum>::const_iterator;

    // Appends the value unless the list holds it already.
    void Add(TEnum value) {
        if (!Contains(value)) {
            list_.push_back(value);
        }
    }

    // Takes the value out where it stands and puts it at `index` (the list grows by one when
    // it was absent). An index beyond the end, once the value is out, throws std::out_of_range
    // and leaves the list as it was.
    void Set(std::size_t index, TEnum value) {
        const auto found = std::find(list_.begin(), list_.end(), value);
        const std::size_t remaining = list_.size() - (found != list_.end() ? 1 : 0);
        if (index > remaining) {
            throw std::out_of_range("Priority index out of range");
        }
        if (found != list_.end()) {
            list_.erase(found);
        }
        list_.insert(list_.begin() + static_cast<std::ptrdiff_t>(index), value);
    }

    // Inserts without looking for the value.
    void Insert(std::size_t index, TEnum value) {
        if (index > list_.size()) {
            throw std::out_of_range("Priority index out of range");
        }
        list_.insert(list_.begin() + static_cast<std::ptrdiff_t>(index), value);
    }

    std::size_t Count() const { return list_.size(); }
    bool IsReadOnly() const { return false; }
    TEnum operator[](std::size_t index) const { return list_.at(index); }
    void Clear() { list_.clear(); }
    bool Contains(TEnum value) const { return std::find(list_.begin(), list_.end(), value) != list_.end(); }
    void CopyTo(TEnum* array, std::size_t arrayIndex) const {
        std::copy(list_.begin(), list_.end(), array + arrayIndex);
    }
    bool Remove(TEnum value) {
        const auto found = std::find(list_.begin(), list_.end(), value);
        if (found == list_.end()) {
            return false;
        }
        list_.erase(found);
        return true;
    }
    // -1 when absent.
    int IndexOf(TEnum value) const {
        const auto found = std::find(list_.begin(), list_.end(), value);
        return found == list_.end() ? -1 : static_cast<int>(found - list_.begin());
    }
    void RemoveAt(std::size_t index) {
        if (index >= list_.size()) {
            throw std::out_of_range("Priority index out of range");
        }
        list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    const_iterator begin() const { return list_.begin(); }
    const_iterator end() const { return list_.end(); }
    const std::vector<TEnum>& Items() const { return list_; }

private:
    std::vector<TEnum> list_;
};

}  // namespace Quorvel::Bots::Strategies
