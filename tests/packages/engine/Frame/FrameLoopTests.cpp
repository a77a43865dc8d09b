#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Frame/FrameLoop.h"
#include "reactive/Subscription.h"

namespace {

using Quorvel::Engine::FrameLoop;
using Quorvel::Engine::FramePhase;
using Log = std::vector<std::string>;

TEST(FrameLoop, RunsPhasesInOrderEachInRegistrationOrder) {
    FrameLoop frames;
    Log log;
    auto late = frames.Add(FramePhase::LateUpdate, [&](float) { log.push_back("late"); });
    auto routines = frames.Add(FramePhase::Routines, [&](float) { log.push_back("routines"); });
    auto first = frames.Add(FramePhase::Update, [&](float) { log.push_back("update1"); });
    auto second = frames.Add(FramePhase::Update, [&](float) { log.push_back("update2"); });
    frames.Step(0.02f);
    EXPECT_EQ(log, (Log{"update1", "update2", "routines", "late"}));
    EXPECT_EQ(frames.FrameCount(), 1u);
    EXPECT_FLOAT_EQ(frames.DeltaTime(), 0.02f);
}

TEST(FrameLoop, CallbackAddedDuringAFrameStartsNextFrameAndRemovedOneStopsAtOnce) {
    FrameLoop frames;
    Log log;
    Quor::Reactive::Subscription added;
    Quor::Reactive::Subscription removed = frames.Add(FramePhase::LateUpdate, [&](float) { log.push_back("removed"); });
    auto adder = frames.Add(FramePhase::Update, [&](float) {
        if (!added.IsActive()) {
            added = frames.Add(FramePhase::Update, [&](float) { log.push_back("added"); });
        }
        removed.Dispose();
    });
    frames.Step(0.1f);
    EXPECT_TRUE(log.empty());
    frames.Step(0.1f);
    EXPECT_EQ(log, (Log{"added"}));
}

TEST(FrameLoop, FixedStepTimesRunFrameAndStepFramesAddsUp) {
    FrameLoop frames;
    frames.SetFixedStep(0.25f);
    float seen = 0.0f;
    auto cb = frames.Add(FramePhase::Update, [&](float dt) { seen += dt; });
    frames.RunFrame();
    frames.StepFrames(3, 0.25f);
    EXPECT_FLOAT_EQ(seen, 1.0f);
    EXPECT_EQ(frames.FrameCount(), 4u);
    EXPECT_DOUBLE_EQ(frames.Time(), 1.0);
}

TEST(FrameLoop, RealTimeFramesAreClampedToTheMaximumStep) {
    FrameLoop frames;
    frames.SetFixedStep(std::nullopt);
    frames.RunFrame();  // the first frame has no previous one
    EXPECT_EQ(frames.DeltaTime(), 0.0f);
    frames.RunFrame();
    EXPECT_GE(frames.DeltaTime(), 0.0f);
    EXPECT_LE(frames.DeltaTime(), FrameLoop::MaximumDeltaTime);
}

}  // namespace
