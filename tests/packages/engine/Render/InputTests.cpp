/*
 * Feeds mouse, wheel and touch events into Input and reads them back as per-frame state: whatever
 * is sent before a FrameLoop step is seen after it, and one-frame states are gone a step later.
 */
#include <gtest/gtest.h>

#include "engine/Frame/FrameLoop.h"
#include "engine/Input/Input.h"

namespace {

using namespace Quorvel::Engine;

TEST(Input, MouseWheelAndTouchesAreSeenInTheNextFrame) {
    FrameLoop frames;
    Input input(frames);
    input.MoveMouse({10, 10});
    frames.Step(0.016f);
    input.PressMouseButton(0);
    input.Scroll(1.0f);
    input.Scroll(0.5f);
    input.BeginTouch(7, {100, 100});
    frames.Step(0.016f);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    // Scrolls within one frame add up: 1 + 0.5.
    EXPECT_EQ(input.GetAxis(Input::MouseScrollWheel), 1.5f);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Began);

    input.MoveMouse({25, 4});
    input.ReleaseMouseButton(0);
    input.MoveTouch(7, {110, 90});
    input.MoveTouch(7, {120, 95});
    frames.Step(0.016f);
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    // From (10, 10) to (25, 4).
    EXPECT_EQ(input.MousePositionDelta(), glm::vec2(15, -6));
    EXPECT_EQ(input.GetAxis(Input::MouseScrollWheel), 0.0f);
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Moved);
    // Both moves count, from (100, 100) to (120, 95), not just the last one.
    EXPECT_EQ(input.GetTouch(0).DeltaPosition, glm::vec2(20, -5));

    input.EndTouch(7, {120, 95});
    frames.Step(0.016f);
    // An ended touch stays listed for one frame so that its Ended phase can be read.
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Ended);
    frames.Step(0.016f);
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.GetMouseButtonUp(0));
}

}  // namespace
