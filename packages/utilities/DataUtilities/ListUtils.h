#pragma once

#include <stdexcept>
#include <utility>

namespace Quor::QuorUtilities::DataUtilities::ListUtils {

// `random(min, max)` is the engine's uniform integer source: min inclusive, max exclusive.

// list[r] for one random r in [0, size); throws std::out_of_range for an empty list.
template <class List, class Random>
const auto& PickRandom(const List& list, Random&& random) {
    if (list.empty()) {
        throw std::out_of_range("PickRandom on an empty list");
    }
    return list.at(static_cast<std::size_t>(random(0, static_cast<int>(list.size()))));
}

// Forward Fisher-Yates: one draw per element, the last always from [0, 1).
template <class List, class Random>
void ShuffleInPlace(List& items, Random&& random) {
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) {
        const int j = i + random(0, count - i);
        using std::swap;
        swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
    }
}

}  // namespace Quor::QuorUtilities::DataUtilities::ListUtils
