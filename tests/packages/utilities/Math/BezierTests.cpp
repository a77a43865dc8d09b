/*
 * Checks Bezier sampling and the choice of middle control points for an arc that rises above a
 * sphere. The arc tests take two end points at equal distance from the origin, ask for the two
 * inner controls, sample the cubic at 0.5 and compare that point with the spherical middle raised
 * by the height. Results are compared by distance with a small tolerance, while clamped ends must
 * match exactly.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "utilities/Math/CurveUtils/Bezier.h"
#include "utilities/Math/VectorMath.h"

namespace {

using Quor::QuorUtilities::Science::VectorMath;
using Quor::QuorUtilities::Science::CurveUtils::Bezier;

TEST(Bezier, SamplesClampToTheEnds) {
    const glm::vec3 p0{1, 2, 3}, p1{4, 5, 6}, p2{7, 8, 9}, p3{10, 0, -1};
    EXPECT_EQ(Bezier::SampleCubic(2, p0, p1, p2, p3), p3);
    EXPECT_EQ(Bezier::SampleCubic(-1, p0, p1, p2, p3), p0);
    EXPECT_EQ(Bezier::SampleQuadratic(1, p0, p1, p2), p2);
    EXPECT_EQ(Bezier::SampleQuadratic(0, p0, p1, p2), p0);
    // The weights add up to 1, so a curve with all its points in one place stays there apart from
    // rounding.
    const glm::vec3 same = Bezier::SampleCubic(0.5f, p1, p1, p1, p1);
    EXPECT_NEAR(glm::length(same - p1), 0, 1e-5f);
    // The weights at 0.5 are 0.25, 0.5 and 0.25, so x is 0.5 * 1 + 0.25 * 2 = 1 and y is 0.5 * 2 =
    // 1.
    const glm::vec3 quad = Bezier::SampleQuadratic(0.5f, {0, 0, 0}, {1, 2, 0}, {2, 0, 0});
    EXPECT_NEAR(quad.x, 1, 1e-6f);
    EXPECT_NEAR(quad.y, 1, 1e-6f);
}

TEST(Bezier, MiddleControlsReachTheHeightAtTheMiddle) {
    struct Case {
        glm::vec3 p0, p3;
        float height;
    };
    // Every end point in the table has this length. The expected peak relies on it.
    const float r = 10;
    const float s = std::sin(0.6f);
    const float c = std::cos(0.6f);
    for (const auto& k :
         {Case{{r, 0, 0}, {0, 0, r}, 2.0f}, Case{{r, 0, 0}, {0, r, 0}, 0.5f},
          Case{{r * c, r * s, 0}, {0, r * s, r * c}, 3.0f}, Case{{r, 0, 0}, {r * c, 0, r * s}, 1.0f}}) {
        const auto [c1, c2] = Bezier::GetMiddleControlsCubic(k.p0, k.p3, k.height);
        const glm::vec3 middle = Bezier::SampleCubic(0.5f, k.p0, c1, c2, k.p3);
        // For ends of equal length the sum points along the bisector. In the first case that is
        // (0.707, 0, 0.707), so the peak lies at 12 times that, about (8.49, 0, 8.49).
        const glm::vec3 direction = VectorMath::Normalize(k.p0 + k.p3);
        const glm::vec3 expected = direction * (r + k.height);
        EXPECT_NEAR(glm::length(middle - expected), 0, 1e-4f);
        // The controls stand over the end points.
        EXPECT_NEAR(VectorMath::AngleDegrees(c1, k.p0), 0, 1e-2f);
        EXPECT_NEAR(VectorMath::AngleDegrees(c2, k.p3), 0, 1e-2f);
    }
}

// The antipode has no great circle of its own and half its angle has cosine 0: the arc still
// peaks over the spherical middle, with finite controls, there and just short of it.
TEST(Bezier, MiddleControlsOfAntipodalEndsStayFinite) {
    const float r = 5;
    // Half of 179.5 degrees is 89.75, whose cosine is about 0.0044. Dividing by it would scale by
    // about 229, below the bound of 1000 radii used here.
    const float a = 179.5f * VectorMath::Deg2Rad;
    for (const glm::vec3 p3 : {glm::vec3{-r, 0, 0}, glm::vec3{r * std::cos(a), r * std::sin(a), 0}}) {
        const glm::vec3 p0{r, 0, 0};
        const auto [c1, c2] = Bezier::GetMiddleControlsCubic(p0, p3, 1.5f);
        for (const glm::vec3& c : {c1, c2}) {
            EXPECT_TRUE(std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(c.z));
            EXPECT_LT(glm::length(c), 1000 * r);
        }
        const glm::vec3 middle = Bezier::SampleCubic(0.5f, p0, c1, c2, p3);
        // Slerp supplies the middle because p0 + p3 is zero for exact opposites and has no
        // direction to normalize.
        const glm::vec3 expected = VectorMath::Normalize(VectorMath::Slerp(p0, p3, 0.5f)) * (r + 1.5f);
        EXPECT_NEAR(glm::length(middle - expected), 0, 1e-3f) << p3.x << " " << p3.y;
    }
}

}  // namespace
