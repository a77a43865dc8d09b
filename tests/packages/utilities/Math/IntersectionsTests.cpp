/*
 * Checks how circles meet segments and rectangles. The segment and rectangle queries append their
 * crossings to a vector owned by the caller and also return a bool, while the plain check only
 * says whether the shapes touch. The tests fix the order of the points as well as their places,
 * and what the bool means when the vector already holds points.
 */
#include <vector>

#include <gtest/gtest.h>

#include "utilities/Math/Shapes2D/Intersections2D.h"

namespace {

using Quor::QuorUtilities::Science::Shapes2D::Intersections2D;
using Quor::QuorUtilities::Science::Shapes3D::Circle;
using Quorvel::Geometry::Rect;

TEST(Intersections2D, SegmentCircleTable) {
    struct Case {
        const char* name;
        glm::vec2 start, end;
        std::vector<glm::vec2> expected;
    };
    const Circle unit({0, 0}, 1);
    // Points come in the order met from start to end, so swapping the ends swaps them. In the
    // clamped case the line y = 1 touches the unit circle at (0, 1), but the segment begins at x =
    // 1, so its start (1, 1) is reported although it is not on the circle.
    const std::vector<Case> cases = {
        {"through the centre, nearer first", {-2, 0}, {2, 0}, {{-1, 0}, {1, 0}}},
        {"reversed", {2, 0}, {-2, 0}, {{1, 0}, {-1, 0}}},
        {"ends inside", {-2, 0}, {0, 0}, {{-1, 0}}},
        {"misses", {-2, 2}, {2, 2}, {}},
        {"tangent", {-2, 1}, {2, 1}, {{0, 1}}},
        {"tangent beyond the segment is clamped", {1, 1}, {3, 1}, {{1, 1}}},
        {"entirely inside", {-0.5f, 0}, {0.5f, 0}, {}},
    };
    for (const auto& c : cases) {
        std::vector<glm::vec2> points;
        const bool hit = Intersections2D::SegmentCircleIntersectionNonAlloc(c.start, c.end, unit, points);
        EXPECT_EQ(hit, !c.expected.empty()) << c.name;
        // Stops the test on a size mismatch, since the loop below uses the same index for both
        // lists.
        ASSERT_EQ(points.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].x, c.expected[i].x, 1e-5f) << c.name;
            EXPECT_NEAR(points[i].y, c.expected[i].y, 1e-5f) << c.name;
        }
    }
}

TEST(Intersections2D, RectCircleCheckTable) {
    const Rect rect{0, 0, 4, 2};
    struct Case {
        Circle circle;
        bool expected;
    };
    // Touching counts: the circle at (5, 1) with radius 1 just reaches the right side x = 4, and
    // at 5.1 a gap of 0.1 remains. From (5, 3) the corner (4, 2) is about 1.414 away, so radius
    // 1.5 reaches it and 1.4 does not, although its bounding box overlaps the rectangle.
    for (const auto& c :
         {Case{{{2, 1}, 0.5f}, true}, Case{{{5, 1}, 1}, true}, Case{{{5.1f, 1}, 1}, false},
          Case{{{5, 3}, 1.5f}, true}, Case{{{5, 3}, 1.4f}, false}, Case{{{-10, -10}, 1}, false}}) {
        EXPECT_EQ(Intersections2D::RectCircleIntersectionCheck(rect, c.circle), c.expected)
            << c.circle.Position.x << "," << c.circle.Position.y << " r " << c.circle.Radius;
    }
}

TEST(Intersections2D, RectCircleCrossingsInSideOrder) {
    const Rect rect{0, 0, 4, 2};
    std::vector<glm::vec2> points;
    // A circle round the bottom-left corner crosses the bottom side, then the left side.
    EXPECT_TRUE(Intersections2D::RectCircleIntersectionNonAlloc(rect, Circle({0, 0}, 1), points));
    ASSERT_EQ(points.size(), 2u);
    // The bottom side is crossed at (1, 0) and the left side at (0, 1).
    EXPECT_NEAR(points[0].x, 1, 1e-5f);
    EXPECT_NEAR(points[1].y, 1, 1e-5f);

    // Inside without crossings: false on an empty list, true on a list that held points.
    std::vector<glm::vec2> empty;
    EXPECT_FALSE(Intersections2D::RectCircleIntersectionNonAlloc(rect, Circle({2, 1}, 0.5f), empty));
    EXPECT_TRUE(empty.empty());
    // The list still holds the two crossings from the first call, and this call leaves them there.
    // A caller that wants true to mean a new crossing has to pass an empty list.
    EXPECT_TRUE(Intersections2D::RectCircleIntersectionNonAlloc(rect, Circle({2, 1}, 0.5f), points));
    EXPECT_EQ(points.size(), 2u);

    // Far away: untouched.
    EXPECT_FALSE(Intersections2D::RectCircleIntersectionNonAlloc(rect, Circle({20, 1}, 0.5f), points));
    EXPECT_EQ(points.size(), 2u);
}

}  // namespace
