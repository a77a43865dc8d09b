#pragma once

#include <cstddef>

namespace Quorvel::Utilities::ReadonlyListExtensions {

// The first index whose element equals item, else -1.
template <class List, class T>
int IndexOf(const List& list, const T& item) {
    int index = 0;
    for (const auto& element : list) {
        if (element == item) {
            return index;
        }
        ++index;
    }
    return -1;
}

}  // namespace Quorvel::Utilities::ReadonlyListExtensions
