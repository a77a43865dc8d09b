/*
 * Steps an update loop by single frames and compares the exact calls its subscribers get. Each
 * scenario prepares a fresh Loop, where a probe may carry an action that changes the subscriptions
 * from inside its own call, and then runs two passes. Lists are walked in ascending priority,
 * newest subscriber first within a list, and the real-time side comes before the game-time side.
 * An entry such as "B:0.5" is the probe's name and the seconds it was given.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ConsoleCapture.h"
#include "Probe.h"
#include "engine/Frame/FrameLoop.h"
#include "logging/Platform/EngineConsole.h"
#include "time/TimeControl/TimeManager.h"
#include "time/Update/LateUpdateManager.h"
#include "time/Update/UpdateManager.h"

namespace {

using Quor::QuorTime::TimeControl::TimeManager;
using Quor::QuorTime::Update::LateUpdateManager;
using Quor::QuorTime::Update::UpdateManager;
using Quorvel::Engine::FrameLoop;
using Quorvel::Testing::Probe;
using Quorvel::Utilities::Logging::Platform::EngineConsole;

// The managers share one frame loop and one time source, and the probes share one log, which must
// be declared before them because they are built with it. c and d have priority 5; the others keep
// the default, which is walked earlier.
struct Loop {
    std::shared_ptr<FrameLoop> frames = std::make_shared<FrameLoop>();
    std::shared_ptr<TimeManager> time = std::make_shared<TimeManager>();
    std::shared_ptr<UpdateManager> manager = std::make_shared<UpdateManager>(time, frames);
    std::vector<std::string> log;
    Probe a{"A", log}, b{"B", log}, c{"C", log, 5}, d{"D", log, 5}, g{"G", log};

    // Runs one frame of 0.5 s and returns the calls it made.
    std::vector<std::string> Pass() {
        // Cleared before the step, so a pass returns its own calls only. The result is a copy and
        // survives the next clearing.
        log.clear();
        frames->Step(0.5f);
        return log;
    }
};

// setUp runs once, before the first pass. The second pass is listed separately because a change
// made during a walk may show only in the next frame.
struct Scenario {
    const char* name;
    std::function<void(Loop&)> setUp;
    std::vector<std::string> firstPass;
    std::vector<std::string> secondPass;
};

// GoogleTest finds this overload through the argument's namespace and prints the scenario's name;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const Scenario& scenario, std::ostream* os) {
    *os << scenario.name;
}

class LoopOrder : public ::testing::TestWithParam<Scenario> {
protected:
    // An exception from a subscriber is reported on the engine console, so each scenario runs
    // under a capture.
    Quorvel::Testing::ConsoleCapture console;
};

TEST_P(LoopOrder, CallsSubscribersInOrder) {
    Loop loop;
    // Actions set here keep a reference to loop, which therefore has to outlive both passes.
    GetParam().setUp(loop);
    EXPECT_EQ(loop.Pass(), GetParam().firstPass);
    EXPECT_EQ(loop.Pass(), GetParam().secondPass);
}

using V = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    UpdateManager, LoopOrder,
    ::testing::Values(Scenario{"AscendingPriorityNewestFirst",
                               [](Loop& l) {
                                   l.manager->Subscribe(l.a);
                                   l.manager->Subscribe(l.b);
                                   // Subscribed last but called last too: priority decides before
                                   // age does. a and b share a priority, so the newer b goes ahead
                                   // of a.
                                   l.manager->Subscribe(l.c);
                               },
                               V{"B:0.5", "A:0.5", "C:0.5"}, V{"B:0.5", "A:0.5", "C:0.5"}},
                      Scenario{"SelfUnsubscribeLeavesBeforeNextPass",
                               [](Loop& l) {
                                   l.manager->Subscribe(l.a);
                                   l.a.onUpdate = [&l](Probe& p) { l.manager->Unsubscribe(p); };
                               },
                               V{"A:0.5"}, V{}},
                      Scenario{"ResubscribeInSameFrameKeepsPlace",
                               [](Loop& l) {
                                   l.manager->Subscribe(l.a);
                                   l.manager->Subscribe(l.b);
                                   l.b.onUpdate = [&l](Probe& p) {
                                       // Leaving and joining again within one call has no net
                                       // effect: B gets one call per pass and stays ahead of A.
                                       l.manager->Unsubscribe(p);
                                       l.manager->Subscribe(p);
                                   };
                               },
                               V{"B:0.5", "A:0.5"}, V{"B:0.5", "A:0.5"}},
                      Scenario{"UnsubscribedAheadInWalkIsCalledOnceMore",
                               [](Loop& l) {
                                   l.manager->Subscribe(l.a);
                                   l.manager->Subscribe(l.b);
                                   // A comes after B in the same list and still gets its call,
                                   // because Unsubscribe takes effect only for the next pass.
                                   l.b.onUpdate = [&l](Probe&) { l.manager->Unsubscribe(l.a); };
                               },
                               V{"B:0.5", "A:0.5"}, V{"B:0.5"}},
                      Scenario{"AddedToWalkedListWaitsForNextPass",
                               [](Loop& l) {
                                   l.manager->Subscribe(l.a);
                                   // B joins the list being walked and is first called in the next
                                   // pass, ahead of A as the newer one. The second pass subscribes
                                   // it again, which changes nothing.
                                   l.a.onUpdate = [&l](Probe&) { l.manager->Subscribe(l.b); };
                               },
                               V{"A:0.5"}, V{"B:0.5", "A:0.5"}},
                      Scenario{"AddedToLaterExistingListRunsThisPass",
                               [](Loop& l) {
                                   l.manager->Subscribe(l.a);
                                   l.manager->Unsubscribe(l.d);  // creates the empty list of priority 5
                                   // The list of priority 5 exists when the walk begins and has
                                   // not been reached yet, so C is called in this same pass.
                                   l.a.onUpdate = [&l](Probe&) { l.manager->Subscribe(l.c); };
                               },
                               V{"A:0.5", "C:0.5"}, V{"A:0.5", "C:0.5"}},
                      Scenario{"ListCreatedDuringWalkWaitsForNextPass",
                               [](Loop& l) {
                                   l.manager->Subscribe(l.a);
                                   // Here no list of priority 5 exists at the start. It is created
                                   // during the walk, which does not take it in until the next
                                   // frame.
                                   l.a.onUpdate = [&l](Probe&) { l.manager->Subscribe(l.c); };
                               },
                               V{"A:0.5"}, V{"A:0.5", "C:0.5"}},
                      Scenario{"GameTimeAddedDuringRealTimeWalkRunsThisFrame",
                               [](Loop& l) {
                                   l.manager->Subscribe(l.a);
                                   // The game-time side is walked after the real-time side, so G
                                   // is already in place when its turn comes.
                                   l.a.onUpdate = [&l](Probe&) { l.manager->SubscribeTimeDependant(l.g); };
                               },
                               V{"A:0.5", "G:0.5"}, V{"A:0.5", "G:0.5"}},
                      Scenario{"BothSidesCalledWithEachTime",
                               [](Loop& l) {
                                   // The real-time call gets the frame's 0.5 and the game-time
                                   // call 0.5 times 2, which is 1. One probe may be on both sides
                                   // at once.
                                   l.time->SetTimeScale(2.0f);
                                   l.manager->Subscribe(l.a);
                                   l.manager->SubscribeTimeDependant(l.a);
                               },
                               V{"A:0.5", "A:1"}, V{"A:0.5", "A:1"}},
                      Scenario{"PauseStopsGameTimeOnly",
                               [](Loop& l) {
                                   l.manager->Subscribe(l.a);
                                   l.manager->SubscribeTimeDependant(l.g);
                                   l.manager->SetIsPaused(true);
                               },
                               V{"A:0.5"}, V{"A:0.5"}},
                      Scenario{"TimeScaleZeroStopsGameTimeOnly",
                               [](Loop& l) {
                                   l.manager->Subscribe(l.a);
                                   l.manager->SubscribeTimeDependant(l.g);
                                   // At scale 0 the game-time side is not walked at all, so G is
                                   // not even called with a time of 0.
                                   l.time->SetTimeScale(0.0f);
                               },
                               V{"A:0.5"}, V{"A:0.5"}},
                      Scenario{"NegativeTimeScaleActsAsZero",
                               [](Loop& l) {
                                   l.manager->SubscribeTimeDependant(l.g);
                                   l.time->SetTimeScale(-1.0f);
                               },
                               V{}, V{}},
                      Scenario{"RemovalPendingDuringPauseIsCancelledByResubscribe",
                               [](Loop& l) {
                                   l.manager->SubscribeTimeDependant(l.g);
                                   l.manager->SetIsPaused(true);
                                   // The game-time side is not walked while paused, so this
                                   // removal stays pending, and the Subscribe that follows cancels
                                   // it.
                                   l.manager->UnsubscribeTimeDependant(l.g);
                                   l.manager->SubscribeTimeDependant(l.g);
                                   // A lifts the pause during the real-time walk, before the
                                   // game-time side has its turn, so G is called in the same
                                   // frame.
                                   l.a.onUpdate = [&l](Probe&) { l.manager->SetIsPaused(false); };
                                   l.manager->Subscribe(l.a);
                               },
                               V{"A:0.5", "G:0.5"}, V{"A:0.5", "G:0.5"}},
                      Scenario{"ChangedPriorityIsNotFoundAndStays",
                               [](Loop& l) {
                                   l.manager->Subscribe(l.a);
                                   // Unsubscribe looks in the list of the current priority, 3,
                                   // while A still sits in the list of its old one. A priority
                                   // must therefore not change between Subscribe and Unsubscribe.
                                   l.a.SetPriority(3);
                                   l.manager->Unsubscribe(l.a);
                               },
                               V{"A:0.5"}, V{"A:0.5"}},
                      Scenario{"ThrowingSubscriberEndsThePass",
                               [](Loop& l) {
                                   l.manager->Subscribe(l.a);
                                   l.manager->Subscribe(l.c);
                                   l.manager->SubscribeTimeDependant(l.g);
                                   l.a.onUpdate = [thrown = false](Probe&) mutable {
                                       // exchange returns the old flag, so only the first call
                                       // throws. That ends the whole pass, and neither C nor G is
                                       // called. A stays subscribed, and the next pass runs in
                                       // full.
                                       if (!std::exchange(thrown, true)) {
                                           throw std::runtime_error("boom");
                                       }
                                   };
                               },
                               V{"A:0.5"}, V{"A:0.5", "C:0.5", "G:0.5"}},
                      Scenario{"DetachedSubscriberIsNeverCalledAgain",
                               [](Loop& l) {
                                   l.manager->Subscribe(l.a);
                                   l.manager->Subscribe(l.b);
                                   // A is next in the walk and yet gets no call: unlike
                                   // Unsubscribe, Detach works within the running pass.
                                   l.b.onUpdate = [&l](Probe&) { l.manager->Detach(l.a); };
                               },
                               V{"B:0.5"}, V{"B:0.5"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpdateManager, SubscribeTwiceReturnsTrueThenFalseAndCallsOnce) {
    Loop loop;
    EXPECT_TRUE(loop.manager->Subscribe(loop.a));
    EXPECT_FALSE(loop.manager->Subscribe(loop.a));
    EXPECT_EQ(loop.Pass(), V{"A:0.5"});
}

TEST(UpdateManager, ThrowingSubscriberIsReportedOnTheEngineConsole) {
    Quorvel::Testing::ConsoleCapture console;
    Loop loop;
    loop.manager->Subscribe(loop.a);
    loop.a.onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
    loop.Pass();
    // The report names the type of the exception as well as its message.
    EXPECT_NE(console.Text().find("std::runtime_error: boom"), std::string::npos);
}

TEST(UpdateManager, LateManagerRunsAfterEveryUpdateOfTheFrame) {
    Loop loop;
    auto late = std::make_shared<LateUpdateManager>(loop.time, loop.frames);
    Probe lateProbe{"L", loop.log};
    // Subscribed before A and still called after it, so the order comes from the managers and not
    // from the time of subscribing.
    late->Subscribe(lateProbe);
    loop.manager->Subscribe(loop.a);
    EXPECT_EQ(loop.Pass(), (V{"A:0.5", "L:0.5"}));
}

TEST(UpdateManager, DisposedManagerIsNoLongerDriven) {
    Loop loop;
    loop.manager->Subscribe(loop.a);
    // The frame loop is still stepped, but the manager no longer takes part, so A gets no call
    // although it never unsubscribed.
    loop.manager->Dispose();
    EXPECT_EQ(loop.Pass(), V{});
}

}  // namespace
