#pragma once

#include <algorithm>
#include <vector>

namespace Quorvel::Rockets {

// The entry of a per-level table column at a level index. The tables are checked for length when
// they load; an index past the end still reads the last entry rather than failing mid-match, and
// an empty column reads 0.
inline float AtLevel(const std::vector<float>& values, int levelIndex) {
    if (values.empty()) {
        return 0.0f;
    }
    const auto last = static_cast<int>(values.size()) - 1;
    return values[static_cast<std::size_t>(std::clamp(levelIndex, 0, last))];
}

}  // namespace Quorvel::Rockets
