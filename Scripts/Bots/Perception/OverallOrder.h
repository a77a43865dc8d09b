#pragma once

#include <cmath>

namespace Quorvel::Bots::Perception {

// The one order of values the bots rank by: higher first, and NaN below every number (two NaNs
// are equal), so a NaN score is never chosen and a sort by it stays a strict weak order.
inline bool RanksAbove(float a, float b) {
    if (std::isnan(a)) {
        return false;
    }
    if (std::isnan(b)) {
        return true;
    }
    return a > b;
}

// Not below: `a` ranks at least as high as `b`; false for a NaN `a` against a number.
inline bool RanksAtLeast(float a, float b) {
    return !RanksAbove(b, a) && !(std::isnan(a) && !std::isnan(b));
}

// For sorting candidates by their Overall, highest first.
struct HigherOverallFirst {
    template <class T>
    bool operator()(const T& a, const T& b) const {
        return RanksAbove(a->Overall(), b->Overall());
    }
};

}  // namespace Quorvel::Bots::Perception
