#pragma once

#include <span>
#include <vector>

#include "geometry/Rect.h"

namespace Quorvel::Utilities {

class RectExtensions {
public:
    // points.size() + 1 rectangles side by side; points are ascending split positions as
    // fractions of the width. All share the rectangle's bottom edge and height.
    static std::vector<Geometry::Rect> SplitHorizontally(const Geometry::Rect& rect,
                                                         std::span<const float> points) {
        std::vector<Geometry::Rect> parts;
        parts.reserve(points.size() + 1);
        float previous = 0.0f;
        float left = rect.x;
        for (float point : points) {
            const float width = (point - previous) * rect.width;
            parts.push_back(Geometry::Rect{left, rect.y, width, rect.height});
            left += width;
            previous = point;
        }
        parts.push_back(Geometry::Rect{left, rect.y, (1.0f - previous) * rect.width, rect.height});
        return parts;
    }
};

}  // namespace Quorvel::Utilities
