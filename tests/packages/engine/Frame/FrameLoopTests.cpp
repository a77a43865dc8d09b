#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Frame/FrameLoop.h"
#include "reactive/Subscription.h"

namespace {

using Quorvel::Engine::FrameLoop;
using Quorvel::Engine::FramePacer;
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
    Quor::Reactive::Subscription removed =
        frames.Add(FramePhase::LateUpdate, [&](float) { log.push_back("removed"); });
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

// Pacing is measured in real time: these two run for about eleven seconds.
using Clock = std::chrono::steady_clock;

// On a simulated clock, so that a busy machine cannot move the figures: every frame works
// 4 ms and every wait oversleeps by 1 ms.
TEST(FramePacer, DeadlinesFollowEachOtherSoWorkAndOversleepingDoNotAddUp) {
    using namespace std::chrono_literals;
    FramePacer pacer;
    const FramePacer::Clock::time_point start{};
    auto now = start;
    pacer.FrameBegins(now, 60);
    for (int i = 0; i < 600; ++i) {
        now += 4ms;
        ASSERT_TRUE(pacer.Deadline());
        now = std::max(now, *pacer.Deadline()) + 1ms;
        pacer.FrameBegins(now, 60);
    }
    // 600 shares of a second and the last oversleep; waits timed from each wake would drift
    // by 1 ms a frame.
    EXPECT_NEAR(std::chrono::duration<double>(now - start).count(), 10.001, 1e-5);
}

TEST(FramePacer, AFrameMoreThanAShareLateStartsTheDeadlinesAgainFromItsStart) {
    using namespace std::chrono_literals;
    const auto share =
        std::chrono::duration_cast<FramePacer::Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    const std::pair<FramePacer::Clock::duration, bool> cases[] = {
        {share, false},       // exactly one share late: the deadlines hold
        {share + 1ns, true},  // later: they start again
        {300ms, true},
    };
    for (const auto& [late, startsAgain] : cases) {
        FramePacer pacer;
        const FramePacer::Clock::time_point start{};
        pacer.FrameBegins(start, 60);
        const auto missed = *pacer.Deadline();
        pacer.FrameBegins(missed + late, 60);
        EXPECT_EQ(*pacer.Deadline(), startsAgain ? missed + late + share : missed + share) << late.count();
        pacer.Reset();
        EXPECT_FALSE(pacer.Deadline());
    }
}

TEST(FrameLoopPacing, PacedFramesReallyWaitForTheirDeadlines) {
    FrameLoop frames;
    frames.SetTargetFrameRate(60);
    // Work inside the frame comes out of the frame's share, not added to it.
    auto work = frames.Add(FramePhase::Update,
                           [](float) { std::this_thread::sleep_for(std::chrono::milliseconds(4)); });
    // Timed from before the first paced frame, where its chain of deadlines starts: the first
    // frame's own work, which a busy machine may stretch, must not shorten the span measured.
    const auto start = Clock::now();
    frames.RunFrame();
    for (int i = 0; i < 120; ++i) {
        frames.RunFrame();
    }
    // 120 deadlines of a sixtieth each after the chain's start. Only a floor: a busy machine may
    // make any wall-clock run longer.
    EXPECT_GE(std::chrono::duration<double>(Clock::now() - start).count(), 1.99);
}

TEST(FrameLoopPacing, AFrameThatFallsBehindDoesNotMakeTheNextOnesRush) {
    FrameLoop frames;
    frames.SetTargetFrameRate(60);
    bool stall = false;
    auto work = frames.Add(FramePhase::Update, [&](float) {
        if (stall) {
            stall = false;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    });
    frames.RunFrame();
    stall = true;
    frames.RunFrame();  // eighteen frames' worth late
    const auto start = Clock::now();
    for (int i = 0; i < 30; ++i) {
        frames.RunFrame();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_GT(seconds, 29.0 / 60.0) << "the deadlines start again from the late frame";
}

}  // namespace
