/*
 * Checks that actions handed to a dispatcher wait in a queue and run during a later frame step.
 * The fixture wires a frame loop into an update manager and the manager into the dispatcher, so
 * stepping the frames by hand is what drains the queue. Tests queue first, then step, then compare
 * what the actions recorded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "ConsoleCapture.h"
#include "engine/Frame/FrameLoop.h"
#include "logging/Platform/EngineConsole.h"
#include "time/TimeControl/TimeManager.h"
#include "time/Update/UpdateManager.h"
#include "time/Utilities/RuntimeMainThreadDispatcher.h"

namespace {

using Quor::QuorTime::TimeControl::TimeManager;
using Quor::QuorTime::Update::UpdateManager;
using Quorvel::Engine::FrameLoop;
using Quorvel::Utilities::RuntimeMainThreadDispatcher;

struct MainThread : ::testing::Test {
    // Members are built in declaration order and each initializer uses the one above it, so these
    // three must keep their order.
    std::shared_ptr<FrameLoop> frames = std::make_shared<FrameLoop>();
    std::shared_ptr<UpdateManager> loop =
        std::make_shared<UpdateManager>(std::make_shared<TimeManager>(), frames);
    RuntimeMainThreadDispatcher dispatcher{loop};
};

TEST_F(MainThread, ActionsFromFourThreadsKeepEachProducersOrderAndRunWhilePaused) {
    constexpr int kPerThread = 500;
    std::vector<std::pair<int, int>> ran;
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t) {
        producers.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                dispatcher.RunOnMainThread([&ran, t, i] { ran.emplace_back(t, i); });
            }
        });
    }
    for (auto& p : producers) {
        p.join();
    }
    EXPECT_TRUE(ran.empty());
    loop->SetIsPaused(true);
    frames->Step(0.016f);
    ASSERT_EQ(ran.size(), 4u * kPerThread);
    // Holds the index expected next from each producer. Producers may interleave freely: (0,0),
    // (1,0), (0,1) passes, but (0,1) before (0,0) fails.
    std::vector<int> next(4, 0);
    for (auto [t, i] : ran) {
        EXPECT_EQ(i, next[t]++);
    }
}

TEST_F(MainThread, ActionsQueuedDuringTheDrainRunInTheSameDrain) {
    std::vector<int> ran;
    dispatcher.RunOnMainThread([&] {
        ran.push_back(1);
        dispatcher.RunOnMainThread([&] { ran.push_back(2); });
    });
    frames->Step(0.016f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(MainThread, FailingActionEndsTheDrainAndTheRestRunNextFrame) {
    Quorvel::Testing::ConsoleCapture console;
    std::vector<int> ran;
    dispatcher.RunOnMainThread([] { throw std::runtime_error("bad action"); });
    dispatcher.RunOnMainThread([&] { ran.push_back(2); });
    // The exception does not leave Step. It ends this drain with the second action still queued,
    // which the next step then runs.
    frames->Step(0.016f);
    EXPECT_TRUE(ran.empty());
    frames->Step(0.016f);
    EXPECT_EQ(ran, (std::vector<int>{2}));
    EXPECT_NE(console.Text().find("bad action"), std::string::npos);
}

TEST_F(MainThread, DisposedDispatcherNoLongerDrains) {
    int ran = 0;
    dispatcher.RunOnMainThread([&] { ++ran; });
    dispatcher.Dispose();
    frames->Step(0.016f);
    EXPECT_EQ(ran, 0);
}

}  // namespace
