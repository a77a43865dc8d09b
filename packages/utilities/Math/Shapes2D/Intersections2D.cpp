/*
 * Tests a rectangle against a filled circle and collects the points where the circle's outline
 * crosses its edges. RectCircleIntersectionNonAlloc runs the overlap check first, then intersects
 * the four edges in turn, each call appending its hits to the caller's list. Nothing here clears
 * that list.
 */
#include "utilities/Math/Shapes2D/Intersections2D.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "utilities/Math/QuorMath.h"

namespace Quor::QuorUtilities::Science::Shapes2D {

bool Intersections2D::RectCircleIntersectionCheck(const Quorvel::Geometry::Rect& rect,
                                                  const Shapes3D::Circle& circle) {
    const float halfWidth = rect.width / 2.0f;
    // How far the centre lies outside the rectangle along x, negative when it is between the
    // sides. For x = 0, width 4 and a centre at 5 it is |5 - 2| - 2 = 1.
    const float dx = std::fabs(circle.Position.x - (rect.x + halfWidth)) - halfWidth;
    if (circle.Radius < dx) {
        return false;
    }
    const float halfHeight = rect.height / 2.0f;
    const float dy = std::fabs(circle.Position.y - (rect.y + halfHeight)) - halfHeight;
    if (circle.Radius < dy) {
        return false;
    }
    // If the centre is outside on both axes, the nearest point is a corner: dx = 3 and dy = 4 need
    // a radius of at least 5.
    return dx <= 0.0f || dy <= 0.0f || dx * dx + dy * dy <= circle.RadiusSqr();
}

bool Intersections2D::RectCircleIntersectionNonAlloc(const Quorvel::Geometry::Rect& rect,
                                                     const Shapes3D::Circle& circle,
                                                     std::vector<glm::vec2>& result) {
    if (!RectCircleIntersectionCheck(rect, circle)) {
        return false;
    }
    const float xMax = rect.XMax();
    const float yMax = rect.YMax();
    SegmentCircleIntersectionNonAlloc({rect.x, rect.y}, {xMax, rect.y}, circle, result);
    SegmentCircleIntersectionNonAlloc({rect.x, rect.y}, {rect.x, yMax}, circle, result);
    SegmentCircleIntersectionNonAlloc({rect.x, yMax}, {xMax, yMax}, circle, result);
    SegmentCircleIntersectionNonAlloc({xMax, rect.y}, {xMax, yMax}, circle, result);
    // The list must come in empty for this to mean that an edge was hit. A circle that encloses
    // the rectangle, or lies strictly inside it, overlaps without a crossing and adds no points.
    return !result.empty();
}

bool Intersections2D::SegmentCircleIntersectionNonAlloc(glm::vec2 start, glm::vec2 end,
                                                        const Shapes3D::Circle& circle,
                                                        std::vector<glm::vec2>& intersections) {
    const glm::vec2 d = end - start;
    const glm::vec2 f = start - circle.Position;
    const float a = glm::dot(d, d);
    const float b = 2.0f * glm::dot(d, f);
    const float c = glm::dot(f, f) - circle.RadiusSqr();
    // Discriminant of a t^2 + b t + c = 0, from putting start + d * t into the circle's equation.
    // From (0, 0) to (4, 0) with centre (2, 0) and radius 1: a = 16, b = -16, c = 3, disc = 64, so
    // t is 0.25 and 0.75, at x = 1 and 3.
    const float disc = b * b + a * -4.0f * c;
    if (disc < 0.0f) {
        return false;
    }
    if (QuorMath::ApproximatelyZero(disc)) {
        const float t = std::clamp(-b / (2.0f * a), 0.0f, 1.0f);
        intersections.push_back(start + d * t);
        return true;
    }
    const float s = std::sqrt(disc);
    bool added = false;
    const float t1 = (-b - s) / (2.0f * a);
    // A root outside [0, 1] lies on the line but beyond the segment. When start is inside the
    // circle, t1 is negative and only t2 can count.
    if (t1 >= 0.0f && t1 <= 1.0f) {
        intersections.push_back(start + d * t1);
        added = true;
    }
    const float t2 = (s - b) / (2.0f * a);
    if (t2 >= 0.0f && t2 <= 1.0f) {
        intersections.push_back(start + d * t2);
        added = true;
    }
    return added;
}

}  // namespace Quor::QuorUtilities::Science::Shapes2D
