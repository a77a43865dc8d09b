/*
 * Exercises the time scale, group pausing and a wait measured in game time. Time advances only
 * when a test steps the frame loop by hand, with deltas such as 0.5 and 0.25 that floats hold
 * exactly, so sums can be compared without tolerance. A fake pausable records how often and in
 * what order it is set, while the wait is driven through an update manager that combines frame
 * deltas, scale and pause state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Frame/FrameLoop.h"
#include "time/TimeControl/PauseManager.h"
#include "time/TimeControl/TimeManager.h"
#include "time/Update/UpdateManager.h"
#include "time/Utilities/WaitForSecondsTimeDependent.h"

namespace {

using Quor::QuorTime::TimeControl::IPausable;
using Quor::QuorTime::TimeControl::PauseManager;
using Quor::QuorTime::TimeControl::TimeManager;
using Quor::QuorTime::Update::UpdateManager;
using Quorvel::Engine::FrameLoop;
using Quorvel::Utilities::WaitForSecondsTimeDependent;

TEST(TimeManager, StoresNegativeAsZeroButRaisesTheValueAsPassed) {
    TimeManager time;
    EXPECT_EQ(time.TimeScale(), 1.0f);
    std::vector<float> raised;
    // Handlers receive the argument, not the stored scale: -1 is stored as 0 but raised as -1.
    // Setting 2 twice also raises twice, so a handler can't assume that the value changed.
    time.AddTimeScaleChanged([&](float v) { raised.push_back(v); });
    time.SetTimeScale(-1.0f);
    EXPECT_EQ(time.TimeScale(), 0.0f);
    time.SetTimeScale(2.0f);
    time.SetTimeScale(2.0f);
    EXPECT_EQ(time.TimeScale(), 2.0f);
    EXPECT_EQ(raised, (std::vector<float>{-1.0f, 2.0f, 2.0f}));
}

TEST(TimeManager, RemovedHandlerIsNotCalled) {
    TimeManager time;
    int calls = 0;
    auto id = time.AddTimeScaleChanged([&](float) { ++calls; });
    time.RemoveTimeScaleChanged(id);
    time.SetTimeScale(3.0f);
    EXPECT_EQ(calls, 0);
}

struct Flag final : IPausable {
    explicit Flag(std::vector<std::string>* log = nullptr, std::string name = {})
        : log(log), name(std::move(name)) {}
    bool IsPaused() const override { return paused; }
    void SetIsPaused(bool p) override {
        paused = p;
        ++sets;
        if (log) {
            log->push_back(name);
        }
        // Runs last, after the state, count and log are updated, so a hook that alters the pause
        // list sees this call as already done.
        if (onSet) {
            onSet();
        }
    }
    std::vector<std::string>* log;
    std::string name;
    bool paused = false;
    int sets = 0;
    std::function<void()> onSet;
};

TEST(PauseManager, SetsEveryPausableInOrderAndReachesOnesAddedMeanwhile) {
    std::vector<std::string> log;
    auto first = std::make_shared<Flag>(&log, "first");
    auto second = std::make_shared<Flag>(&log, "second");
    auto late = std::make_shared<Flag>(&log, "late");
    PauseManager pause({first, second});
    bool added = false;
    first->onSet = [&] {
        // The hook fires again during Unpause. Without this guard it would register the late
        // pausable a second time.
        if (!added) {
            added = true;
            pause.AddPausable(late);
        }
    };
    pause.Pause();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "late"}));
    EXPECT_TRUE(late->paused);
    pause.Unpause();
    EXPECT_FALSE(first->paused || second->paused || late->paused);
}

TEST(PauseManager, PausableAddedTwiceIsSetTwiceAndRemovedTwice) {
    auto flag = std::make_shared<Flag>();
    PauseManager pause;
    pause.Pause();  // empty: nothing happens
    pause.AddPausable(flag);
    pause.AddPausable(flag);
    pause.Pause();
    // One set per registration. Each removal takes away a single registration, so the next Pause
    // adds one (3 in total) and the last adds none.
    EXPECT_EQ(flag->sets, 2);
    pause.RemovePausable(flag);
    pause.Pause();
    EXPECT_EQ(flag->sets, 3);
    pause.RemovePausable(flag);
    pause.Pause();
    EXPECT_EQ(flag->sets, 3);
}

struct GameTime {
    std::shared_ptr<FrameLoop> frames = std::make_shared<FrameLoop>();
    // Kept beside the loop so that tests can change the scale on the very object the loop was
    // given.
    std::shared_ptr<TimeManager> time = std::make_shared<TimeManager>();
    std::shared_ptr<UpdateManager> loop = std::make_shared<UpdateManager>(time, frames);
};

TEST(WaitForSecondsTimeDependent, ZeroSecondsDoesNotHoldButStaysSubscribedUntilFirstUpdate) {
    GameTime g;
    WaitForSecondsTimeDependent wait(0.0f, g.loop);
    EXPECT_FALSE(wait.KeepWaiting());
    // The wait is over from the start, yet the first update still adds 0.25. Only then does it
    // stop counting, so the second step leaves the total alone.
    g.frames->Step(0.25f);
    EXPECT_EQ(wait.SecondsPassed(), 0.25f);
    g.frames->Step(0.25f);
    EXPECT_EQ(wait.SecondsPassed(), 0.25f);
}

TEST(WaitForSecondsTimeDependent, CountsScaledTimeAndHoldsWhilePausedOrAtZeroScale) {
    GameTime g;
    g.time->SetTimeScale(2.0f);
    WaitForSecondsTimeDependent wait(3.0f, g.loop);
    g.frames->StepFrames(2, 0.5f);  // 2 game seconds
    g.loop->SetIsPaused(true);
    g.frames->StepFrames(10, 0.5f);
    g.loop->SetIsPaused(false);
    // Running again but at scale zero: ten more steps add nothing, and the wait stands at 2 of its
    // 3 seconds.
    g.time->SetTimeScale(0.0f);
    g.frames->StepFrames(10, 0.5f);
    EXPECT_TRUE(wait.KeepWaiting());
    g.time->SetTimeScale(2.0f);
    // 0.5 at scale 2 adds the missing second. The total reaches 3 exactly, which is enough to end
    // the wait.
    g.frames->Step(0.5f);  // 1.5 real seconds of running time in all
    EXPECT_FALSE(wait.KeepWaiting());
}

}  // namespace
