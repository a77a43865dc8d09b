/*
 * Fixes the numeric conventions of the maths helpers with small tables: the sign of a modulo,
 * unclamped mapping, the decibel floor, rounding, and vector operations on zero or opposite input.
 * Exact comparison is used where the result is representable or the exact value is the point, and
 * a tolerance where roots, logarithms or trigonometry round. Integer inputs without a valid answer
 * are expected to throw, while zero vectors get a defined value.
 */
#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "utilities/Math/FloatToInt.h"
#include "utilities/Math/QuorMath.h"
#include "utilities/Math/Vector3DExtension.h"
#include "utilities/Math/VectorMath.h"

namespace {

using Quor::QuorUtilities::Science::QuorMath;
using Quor::QuorUtilities::Science::Vector3DExtension;
using Quor::QuorUtilities::Science::VectorMath;

TEST(QuorMath, HalfPiHasItsSinglePrecisionBits) {
    // Compared bit by bit, because EXPECT_FLOAT_EQ would also accept neighbouring floats.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(QuorMath::HalfPI), 0x3FC90FDBu);
}

TEST(QuorMath, ModTable) {
    struct IntCase {
        int value, mod, expected;
    };
    // The result takes the sign of a positive mod, unlike the % operator: -7 % 3 is -1, and adding
    // 3 gives 2. The smallest int with -1 is listed because its quotient does not fit an int,
    // which makes a plain % undefined.
    for (const auto& c : {IntCase{-1, 3, 2}, IntCase{7, 3, 1}, IntCase{-3, 3, 0}, IntCase{0, 5, 0},
                          IntCase{-7, 3, 2}, IntCase{std::numeric_limits<int>::min(), -1, 0}}) {
        EXPECT_EQ(QuorMath::Mod(c.value, c.mod), c.expected) << c.value << " mod " << c.mod;
    }
    struct FloatCase {
        float value, mod, expected;
    };
    // An exact negative multiple must give 0 and not mod itself, so -4 mod 2 is 0 while -0.5 mod 2
    // is 1.5.
    for (const auto& c : {FloatCase{-0.5f, 2.0f, 1.5f}, FloatCase{4.0f, 2.0f, 0.0f},
                          FloatCase{5.5f, 2.0f, 1.5f}, FloatCase{-4.0f, 2.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(QuorMath::Mod(c.value, c.mod), c.expected) << c.value << " mod " << c.mod;
    }
    EXPECT_THROW(QuorMath::Mod(3, 0), std::domain_error);
}

TEST(QuorMath, MapsAreNotClamped) {
    EXPECT_FLOAT_EQ(QuorMath::Map01(5, 0, 10), 0.5f);
    EXPECT_FLOAT_EQ(QuorMath::Map01(15, 0, 10), 1.5f);
    EXPECT_FLOAT_EQ(QuorMath::Map(5, 0, 10, 100, 200), 150.0f);
    // -5 lies half a range below 0, so the result lies half of the target range below 100.
    EXPECT_FLOAT_EQ(QuorMath::Map(-5, 0, 10, 100, 200), 50.0f);
}

TEST(QuorMath, DecibelTable) {
    struct Case {
        float linear, decibel;
    };
    // Decibels are 20 times the base-10 logarithm, so 0.1 gives -20. Zero and negative input have
    // no finite logarithm and get the floor of -144.
    for (const auto& c : {Case{0.0f, -144.0f}, Case{-1.0f, -144.0f}, Case{1.0f, 0.0f}, Case{0.1f, -20.0f}}) {
        EXPECT_NEAR(QuorMath::LinearToDecibel(c.linear), c.decibel, 1e-4f) << c.linear;
    }
    EXPECT_FLOAT_EQ(QuorMath::DecibelToLinear(0.0f), 1.0f);
    EXPECT_NEAR(QuorMath::DecibelToLinear(-20.0f), 0.1f, 1e-6f);
}

TEST(QuorMath, ApproximatelyZeroOnlyNearZero) {
    const float tiny = std::numeric_limits<float>::denorm_min();
    EXPECT_TRUE(QuorMath::ApproximatelyZero(0.0f));
    // The limit lies between 7 and 8 times the smallest denormal float, so this is a test for zero
    // and no tolerance for rounding errors: even 1e-30 fails it.
    EXPECT_TRUE(QuorMath::ApproximatelyZero(7 * tiny));
    EXPECT_FALSE(QuorMath::ApproximatelyZero(8 * tiny));
    EXPECT_FALSE(QuorMath::ApproximatelyZero(1e-30f));
}

TEST(FloatToInt, RejectsWhatAnIntCannotHold) {
    using Quor::QuorUtilities::Science::CheckedFloatToInt;
    using Quor::QuorUtilities::Science::RoundHalfToEvenInt;
    // Cuts toward zero; rounding down would give -3.
    EXPECT_EQ(CheckedFloatToInt(-2.7f), -2);
    // -2^31 is exactly the smallest int, but 2^31 is one above the largest, so the two ends of the
    // range are treated differently.
    EXPECT_EQ(CheckedFloatToInt(-2147483648.0f), std::numeric_limits<int>::min());
    EXPECT_THROW(CheckedFloatToInt(2147483648.0f), std::range_error);
    EXPECT_THROW(CheckedFloatToInt(std::numeric_limits<float>::quiet_NaN()), std::range_error);
    EXPECT_THROW(CheckedFloatToInt(-std::numeric_limits<float>::infinity()), std::range_error);
    // Ties go to the even neighbour, so 2.5 and 3.5 move in different directions.
    EXPECT_EQ(RoundHalfToEvenInt(2.5f), 2);
    EXPECT_EQ(RoundHalfToEvenInt(3.5f), 4);
    EXPECT_EQ(RoundHalfToEvenInt(-0.5f), 0);
}

TEST(Vector3DExtension, PickOrthogonalTable) {
    struct Case {
        glm::vec3 v, expected;
    };
    for (const auto& c :
         {Case{{1, 0, 0}, {0, 1, 0}}, Case{{0, 0, 1}, {0, -1, 0}}, Case{{3, -2, 1}, {2, 3, 0}}}) {
        // The result is perpendicular but not of unit length: for (3, -2, 1) it is (2, 3, 0), with
        // dot product 6 - 6 + 0. Small whole numbers keep that sum exact, so it can be compared
        // with 0 directly.
        const glm::vec3 o = Vector3DExtension::PickOrthogonal(c.v);
        EXPECT_EQ(o, c.expected);
        EXPECT_EQ(glm::dot(o, c.v), 0.0f);
    }
    // Each component is a dot product with an axis that is not normalised: 1 * 1 = 1 and 3 * 2 =
    // 6.
    EXPECT_EQ(Vector3DExtension::ToPlaneVector2({1, 2, 3}, {1, 0, 0}, {0, 0, 2}), glm::vec2(1, 6));
}

TEST(VectorMath, NormalizeAndAngle) {
    // A vector this short counts as having no direction and becomes zero instead of (1, 0, 0).
    EXPECT_EQ(VectorMath::Normalize({1e-5f, 0, 0}), glm::vec3(0));
    EXPECT_EQ(VectorMath::Normalize({0, 2, 0}), glm::vec3(0, 1, 0));
    EXPECT_FLOAT_EQ(VectorMath::AngleDegrees({1, 0, 0}, {0, 0, 5}), 90.0f);
    EXPECT_FLOAT_EQ(VectorMath::AngleDegrees({1, 0, 0}, {-2, 0, 0}), 180.0f);
    EXPECT_EQ(VectorMath::AngleDegrees({0, 0, 0}, {1, 0, 0}), 0.0f);
    // Nearly identical directions must not produce NaN.
    const glm::vec3 v{0.3f, 0.5f, 0.81f};
    // Rounding can lift the cosine of parallel vectors just above 1, where acos gives NaN; NaN
    // equals nothing, so this comparison would fail on it.
    EXPECT_EQ(VectorMath::AngleRadians(v, v * 3.0f), 0.0f);
}

TEST(VectorMath, SlerpTurnsDirectionAndBlendsLength) {
    const glm::vec3 half = VectorMath::Slerp({1, 0, 0}, {0, 0, 2}, 0.5f);
    // Length is blended apart from direction: halfway from 1 to 2 is 1.5, at 45 of the 90 degrees.
    EXPECT_NEAR(glm::length(half), 1.5f, 1e-5f);
    EXPECT_NEAR(VectorMath::AngleDegrees(half, {1, 0, 0}), 45.0f, 1e-3f);
    // Opposite directions still turn through half a circle.
    const glm::vec3 opposite = VectorMath::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
    // A straight blend would pass through the zero vector here. The plane of the turn is not
    // unique, so only the length and a zero x are checked.
    EXPECT_NEAR(glm::length(opposite), 1.0f, 1e-5f);
    EXPECT_NEAR(opposite.x, 0.0f, 1e-5f);
}

}  // namespace
