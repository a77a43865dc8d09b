#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Data/ScriptableData/CurveScriptable.h"
#include "Data/ScriptableData/FloatScriptable.h"
#include "Data/ScriptableData/VersionInfo.h"

namespace {

using namespace Quorvel::Data::ScriptableData;

TEST(ScriptableDataTest, VersionInfoString) {
    EXPECT_EQ(VersionInfo("1.2.0", "abc123").InfoString(), "1.2.0 (abc123)");
    // The build's own version reaches the program, and the commit is a short hash or "unknown"
    // outside a checkout.
    auto build = VersionInfo::FromBuild();
    EXPECT_EQ(build.Version(), QUORVEL_VERSION);
    EXPECT_THAT(build.CommitHash(), ::testing::AnyOf(::testing::MatchesRegex("[0-9a-f]{7,40}"), "unknown"));
    EXPECT_EQ(build.InfoString(), build.Version() + " (" + build.CommitHash() + ")");
    EXPECT_EQ(FloatScriptable(2.5f).Float(), 2.5f);
}

TEST(AnimationCurveTest, HermiteBetweenKeysClampedOutside) {
    // Keys given out of order; a linear ramp from (0, 0) to (2, 4) with slope 2 on both ends.
    CurveScriptable asset(AnimationCurve({{2, 4, 2, 2}, {0, 0, 2, 2}}));
    const auto& curve = asset.Curve();
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 3.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3), 4.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0.0f);

    // Flat tangents ease in and out: the midpoint is halfway, the quarter point below a quarter.
    AnimationCurve ease({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);

    AnimationCurve step({{0, 1, 0, std::numeric_limits<float>::infinity()}, {1, 5, 0, 0}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.9f), 1.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f);

    EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
}

}  // namespace
