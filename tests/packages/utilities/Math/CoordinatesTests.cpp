/*
 * Fixes the conventions of the spherical coordinates and the tolerances of the types around them.
 * Known points settle which axis each angle starts from, and a round trip through both conversions
 * confirms that they are inverse. The angle tests look at results near 0 and Pi, where rounding
 * hurts most, and the equality tests check that values which should be equal also share a hash.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "utilities/Math/Coordinates/CoordinatesConversions.h"
#include "utilities/Math/Coordinates/Spherical.h"
#include "utilities/Math/Coordinates/SphericalMath.h"
#include "utilities/Math/Shapes3D/Circle.h"

namespace {

using namespace Quor::QuorUtilities::Science::Coordinates;
constexpr float Pi = std::numbers::pi_v<float>;

TEST(CoordinatesConversions, KnownPoints) {
    // Polar 0 is the +y axis. There the sine is 0, so the azimuth of 2.3 drops out.
    const glm::vec3 pole = CoordinatesConversions::ToCartesian(Spherical(1, 0, 2.3f));
    EXPECT_NEAR(pole.x, 0, 1e-6f);
    EXPECT_NEAR(pole.y, 1, 1e-6f);
    EXPECT_NEAR(pole.z, 0, 1e-6f);

    // Polar is measured down from +y, which puts the x axis at Pi / 2. Azimuth starts at +x and
    // grows toward +z.
    const Spherical onX = CoordinatesConversions::ToSpherical({1, 0, 0});
    EXPECT_FLOAT_EQ(onX.Radius, 1);
    EXPECT_FLOAT_EQ(onX.Polar, Pi / 2);
    EXPECT_FLOAT_EQ(onX.Azimuth, 0);
    EXPECT_FLOAT_EQ(CoordinatesConversions::ToSpherical({0, 0, 1}).Azimuth, Pi / 2);
    EXPECT_FLOAT_EQ(CoordinatesConversions::ToSpherical({-1, 0, 0}).Azimuth, Pi);
}

TEST(CoordinatesConversions, RoundTripTable) {
    for (const glm::vec3 p :
         {glm::vec3(3, 4, 5), glm::vec3(-1, -2, 0.5f), glm::vec3(0, -7, 0.5f), glm::vec3(100, 0.1f, -100)}) {
        const glm::vec3 back = CoordinatesConversions::ToCartesian(CoordinatesConversions::ToSpherical(p));
        // The tolerance grows with the point's length because float error does: (3, 4, 5) is about
        // 7.07 long and may be off by about 7e-5.
        EXPECT_NEAR(glm::length(back - p), 0.0f, 1e-5f * glm::length(p)) << p.x << "," << p.y << "," << p.z;
    }
}

TEST(Spherical, EqualityHashAndText) {
    const Spherical a(1, 1, 1);
    const Spherical b(1, 1, 1.000001f);
    // The == operator allows a small difference: about 1e-6 passes and 1e-4 does not. Equals is
    // strict, so the two can disagree.
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a.Equals(b));
    EXPECT_FALSE(a == Spherical(1, 1, 1.0001f));
    const Spherical nan(NAN, 0, 0);
    // Equals treats NaN as equal to itself, unlike a plain float comparison.
    EXPECT_TRUE(nan.Equals(nan));
    // 0.0 and -0.0 compare equal as floats but differ in their bits, so hashing the raw bits would
    // separate them.
    EXPECT_EQ(Spherical(0.0f, 1, 2).GetHashCode(), Spherical(-0.0f, 1, 2).GetHashCode());
    EXPECT_NE(a.GetHashCode(), Spherical(1, 1, 2).GetHashCode());
    EXPECT_EQ(Spherical(1, 0.54f, 3.14159f).ToString(), "(r=1.0, polar=0.5, azimuth=3.1)");
}

TEST(SphericalMath, LawOfCosinesAngleTable) {
    struct Case {
        Spherical a, b;
        float expected;
    };
    // The radius has no influence: (1, 1, 1) and (5, 1, 1) lie in one direction and give 0. The
    // other cases cover opposite points on the equator, both poles, a right angle and identical
    // points.
    for (const auto& c : {Case{{1, 1, 1}, {5, 1, 1}, 0.0f}, Case{{1, Pi / 2, 0}, {1, Pi / 2, Pi}, Pi},
                          Case{{1, 0, 0}, {1, Pi, 0}, Pi}, Case{{1, Pi / 2, 0}, {1, 0, 0}, Pi / 2},
                          Case{{1, 0.3f, 0.2f}, {1, 0.3f, 0.2f}, 0.0f}}) {
        const float angle = SphericalMath::LawOfCosinesAngle(c.a, c.b);
        EXPECT_FALSE(std::isnan(angle));
        // The arccosine is steep near 1: a cosine off by 6e-8 already shifts the angle by about
        // 3.5e-4, hence the wide tolerance.
        EXPECT_NEAR(angle, c.expected, 1e-3f);
    }
    // A direction with itself, for many directions: never NaN (the cosine is clamped).
    for (int i = 0; i < 2000; ++i) {
        // The steps carry polar to about 3.4, a little past Pi. Rounding can lift the cosine just
        // above 1, where an arccosine would give NaN.
        const Spherical s(1, 0.0017f * i, 0.0031f * i);
        EXPECT_FALSE(std::isnan(SphericalMath::LawOfCosinesAngle(s, s))) << i;
    }
}

TEST(Circle, EqualityAndHash) {
    using Quor::QuorUtilities::Science::Shapes3D::Circle;
    const Circle a({1, 2}, 3);
    EXPECT_TRUE(a == Circle({1, 2}, 3));
    // A radius difference of 0.0001 is enough to make two circles unequal.
    EXPECT_FALSE(a == Circle({1, 2}, 3.0001f));
    EXPECT_EQ(a.GetHashCode(), Circle({1, 2}, 3).GetHashCode());
    EXPECT_FLOAT_EQ(a.RadiusSqr(), 9);
}

}  // namespace
