#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "geometry/Rect.h"
#include "utilities/Math/Shapes3D/Circle.h"

namespace Quor::QuorUtilities::Science::Shapes2D {

class Intersections2D {
public:
    // True when the circle and the filled rectangle overlap or touch.
    static bool RectCircleIntersectionCheck(const Quorvel::Geometry::Rect& rect,
                                            const Shapes3D::Circle& circle);

    // Appends the circle's crossings with the sides (bottom, left, top, right); the list is not
    // cleared. True when the list holds at least one point afterwards.
    static bool RectCircleIntersectionNonAlloc(const Quorvel::Geometry::Rect& rect,
                                               const Shapes3D::Circle& circle,
                                               std::vector<glm::vec2>& result);

    // Appends the crossings of the segment with the circle, the one nearer to start first; a
    // tangent appends the (clamped) touching point. True when anything was appended.
    static bool SegmentCircleIntersectionNonAlloc(glm::vec2 start, glm::vec2 end,
                                                  const Shapes3D::Circle& circle,
                                                  std::vector<glm::vec2>& intersections);
};

}  // namespace Quor::QuorUtilities::Science::Shapes2D
