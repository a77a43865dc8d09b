/*
 * Checks how an easing turns a time into a point on a path, how it is stored as bytes and how a
 * facing is derived from it. The tests fill an empty easing through one of the Setup calls, then
 * sample, copy, reverse or serialize it. Each easing holds its own kind, while copies share one
 * point list. CreateEmpty supplies such a list; a default-constructed easing has none, so setting
 * it up throws.
 */
#include <cstdint>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Easings/Easing.h"
#include "Easings/EasingExtensions.h"
#include "utilities/Math/VectorMath.h"

namespace {

using Quor::QuorUtilities::Science::VectorMath;
using Quorvel::Easings::Easing;
using Quorvel::Easings::EasingExtensions;
using Quorvel::Easings::EasingType;
using Bytes = std::vector<std::uint8_t>;

// Bounds the distance between the two points rather than each coordinate, so the tolerance covers
// the combined error of x, y and z.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(glm::length(actual - expected), 0.0f, 1e-5f)
        << actual.x << "," << actual.y << "," << actual.z;
}

TEST(Easing, NullSamplesZeroAndSavesEightZeroBytes) {
    Easing easing = Easing::CreateEmpty();
    EXPECT_EQ(easing.Type(), EasingType::Null);
    EXPECT_EQ(easing.Sample(0.3f), glm::vec3(0));
    EXPECT_EQ(easing.Serialize(), Bytes(8, 0));
}

TEST(Easing, SampleTable) {
    Easing linear = Easing::CreateEmpty();
    linear.SetupLinear({0, 0, 0}, {10, 0, 0});
    Easing slerp = Easing::CreateEmpty();
    // The end points differ in length, 1 and 2, so this path has to blend length as well as
    // direction.
    slerp.SetupSlerp({1, 0, 0}, {0, 0, 2});
    Easing quadratic = Easing::CreateEmpty();
    quadratic.SetupQuadraticBezier({0, 0, 0}, {1, 2, 0}, {2, 0, 0});
    Easing cubic = Easing::CreateEmpty();
    cubic.SetupCubicBezier({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0});
    struct Case {
        const Easing* easing;
        float t;
        glm::vec3 expected;
    };
    // Times outside 0 to 1 give the nearer end point. The quadratic at 0.5 weighs its points 1/4,
    // 1/2, 1/4, so y is 2 / 2 = 1; the cubic weighs them 1/8, 3/8, 3/8, 1/8, so y is 3/8 + 3/8 =
    // 0.75.
    for (const auto& c :
         {Case{&linear, 0.5f, {5, 0, 0}}, Case{&linear, -1, {0, 0, 0}}, Case{&linear, 2, {10, 0, 0}},
          Case{&slerp, 0, {1, 0, 0}}, Case{&slerp, 3, {0, 0, 2}}, Case{&quadratic, 0.5f, {1, 1, 0}},
          Case{&quadratic, 7, {2, 0, 0}}, Case{&cubic, 0.5f, {0.5f, 0.75f, 0}},
          Case{&cubic, -2, {0, 0, 0}}}) {
        ExpectNear(c.easing->Sample(c.t), c.expected);
    }
    // Halfway, the length is the mean of 1 and 2 and the angle is half of 90 degrees. A straight
    // blend would give (0.5, 0, 1) instead, about 1.12 long and 63 degrees from the start.
    const glm::vec3 half = slerp.Sample(0.5f);
    EXPECT_NEAR(glm::length(half), 1.5f, 1e-5f);
    EXPECT_NEAR(VectorMath::AngleDegrees(half, {1, 0, 0}), 45.0f, 1e-3f);
}

TEST(Easing, CopiesShareThePointList) {
    Easing owner = Easing::CreateEmpty();
    Easing copy = owner;
    copy.SetupCubicBezier({1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0});
    EXPECT_EQ(owner.Points().size(), 4u);
    EXPECT_EQ(owner.Type(), EasingType::Null);  // the kind is the copy's own
    EXPECT_FALSE(owner == copy);
    // A new set-up replaces the shared points rather than appending to them: the owner sees 2, not
    // 6.
    copy.SetupSlerp({1, 0, 0}, {0, 1, 0});
    EXPECT_EQ(owner.Points().size(), 2u);
    Easing other = Easing::CreateEmpty();
    other.SetupSlerp({1, 0, 0}, {0, 1, 0});
    EXPECT_FALSE(other == copy);  // equal points, another list
    EXPECT_TRUE(Easing(copy) == copy);
}

TEST(Easing, ReverseRunsThePathBackwards) {
    Easing easing = Easing::CreateEmpty();
    easing.SetupLinear({1, 2, 3}, {4, 5, 6});
    easing.Reverse();
    EXPECT_EQ(easing.Type(), EasingType::Linear);
    ExpectNear(easing.Sample(0), {4, 5, 6});
    ExpectNear(easing.Sample(1), {1, 2, 3});
}

TEST(Easing, CubicSavesFiftySixBytesAndReadsBack) {
    Easing easing = Easing::CreateEmpty();
    easing.SetupCubicBezier({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1.5f, 2, 3});
    const Bytes bytes = easing.Serialize();
    ASSERT_EQ(bytes.size(), 56u);
    // The header is two little-endian 32-bit integers, the kind and the point count. Each point
    // adds three 4-byte floats, hence 8 + 4 * 12 = 56 bytes.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), (Bytes{3, 0, 0, 0, 4, 0, 0, 0}));
    EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.begin() + 12), (Bytes{0x00, 0x00, 0x80, 0x3F}));  // 1.0f

    // One foreign byte on either side shows that reading starts at the given position and stops
    // right after the record: 1 + 56 = 57, leaving the last byte unread.
    Bytes framed = {0xAA};
    framed.insert(framed.end(), bytes.begin(), bytes.end());
    framed.push_back(0xBB);
    std::size_t position = 1;
    const Easing read = Easing::Deserialize(framed, position);
    EXPECT_EQ(position, 57u);
    EXPECT_EQ(read.Type(), EasingType::CubicBezier);
    EXPECT_EQ(read.Points(), easing.Points());
}

TEST(Easing, DeserializeBounds) {
    // A negative count is an empty list; any kind value is accepted.
    Bytes negative = {9, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    std::size_t position = 0;
    const Easing odd = Easing::Deserialize(negative, position);
    EXPECT_TRUE(odd.Points().empty());
    EXPECT_EQ(position, 8u);
    try {
        (void)odd.Sample(0.5f);
        FAIL() << "an unknown kind must not sample";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "There's no easing of type: 9");
    }

    // A count larger than the bytes fails before allocating; so does a cut header.
    Bytes huge = {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0};
    // The count reads as 2147483647 with only 4 bytes behind it. A failed read leaves the position
    // where it was.
    position = 0;
    EXPECT_THROW(Easing::Deserialize(huge, position), std::out_of_range);
    EXPECT_EQ(position, 0u);
    Bytes cut = {1, 0, 0};
    EXPECT_THROW(Easing::Deserialize(cut, position), std::out_of_range);
}

TEST(Easing, FailuresOfMalformedPaths) {
    // A cubic record holding two points.
    Bytes bytes = {3, 0, 0, 0, 2, 0, 0, 0};
    // Two points take 24 bytes, so the record reads without error; the missing points only show
    // when the cubic is sampled.
    bytes.resize(8 + 24, 0);
    std::size_t position = 0;
    const Easing shortCubic = Easing::Deserialize(bytes, position);
    EXPECT_THROW((void)shortCubic.Sample(0.5f), std::out_of_range);
    // Without a point list: Null never reads it, everything else throws.
    EXPECT_EQ(Easing().Sample(0.5f), glm::vec3(0));
    EXPECT_THROW(Easing().Reverse(), std::logic_error);
    EXPECT_THROW(Easing().SetupLinear({0, 0, 0}, {1, 0, 0}), std::logic_error);
}

TEST(EasingExtensions, OrientationFacesAlongThePath) {
    // A quarter of the equator, from +X towards +Z.
    Easing easing = Easing::CreateEmpty();
    easing.SetupSlerp({10, 0, 0}, {0, 0, 10});
    const auto [end, endRotation] = EasingExtensions::SampleWithTangentOrientation(easing, 1.0f);
    // This sample lies 0.9 degrees before the end of the quarter turn, so its facing must agree
    // with the end's to within 1 degree, although no path follows the end.
    const auto [near, nearRotation] = EasingExtensions::SampleWithTangentOrientation(easing, 0.99f);
    ExpectNear(end, {0, 0, 10});
    const glm::vec3 endForward = endRotation * glm::vec3(0, 0, 1);
    const glm::vec3 nearForward = nearRotation * glm::vec3(0, 0, 1);
    EXPECT_NEAR(endForward.x, -1.0f, 1e-3f);  // onward along the equator
    EXPECT_NEAR(VectorMath::AngleDegrees(endForward, nearForward), 0.0f, 1.0f);
    const glm::vec3 endUp = endRotation * glm::vec3(0, 1, 0);
    EXPECT_NEAR(glm::dot(endUp, glm::vec3(0, 0, 1)), 1.0f, 1e-3f);  // away from the centre
    // A path that does not move still gives a valid rotation.
    const auto [still, stillRotation] =
        EasingExtensions::SampleWithTangentOrientation(Easing::CreateEmpty(), 0.5f);
    EXPECT_NEAR(glm::length(stillRotation), 1.0f, 1e-5f);
}

}  // namespace
