/*
 * Replays scripted touch timelines through a GestureDispatcher and compares the states each
 * recognizer announces, one letter per state, with an expected string. The first tests take the
 * attack hold alone and pin down its time and distance limits; the later ones wire several
 * recognizers together and check which gestures end and which fail. Times come from the script, so
 * no test waits for a real clock. Limits and relations are set before the first touch is played,
 * and a recorder must exist by then to catch the first letter.
 */
#include <gtest/gtest.h>

#include "GestureTrace.h"
#include "GlobeInput/Gestures/AttackConfirmGestureRecognizer.h"
#include "GlobeInput/Gestures/PanGestureRecognizer.h"
#include "GlobeInput/Gestures/ScaleGestureRecognizer.h"
#include "GlobeInput/Gestures/TapGestureRecognizer.h"

namespace {

using namespace GestureTrace;
using namespace Quorvel::GlobeInput::Gestures;

constexpr Kind Press = Kind::Press, Move = Kind::Move, Release = Kind::Release;

// The hold rule alone: 0.5 s, 25 units.
std::shared_ptr<AttackConfirmGestureRecognizer> AddHold(GestureDispatcher& dispatcher) {
    // The callers drop the returned pointer at the end of their statement, so the reference held
    // by the dispatcher is what keeps the recognizer alive while touches are played.
    auto attack = std::make_shared<AttackConfirmGestureRecognizer>();
    attack->MinimumSeconds = 0.5f;
    attack->DistanceThreshold = 25.0f;
    dispatcher.AddGesture(attack);
    return attack;
}

// The clock starts well past the minimum time.
TEST(AttackConfirmGestureRecognizer, TimelinesOfTheHoldAndTheDoublePress) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::string letters;
    };
    // Both limits include their end: 10.5 - 10.0 = 0.5 confirms and 125 - 100 = 25 fails. A second
    // press is timed from the first press, not from its release: 0.6 s later and 10 units away
    // gives X, then E on release, while one at 10.3 is too early and one at 126 too far, so each
    // gives a new B. After a restart at 10.3 the release at 10.79 makes 0.49 and still waits; the
    // press at 10.8 makes 0.5 and confirms.
    const Case cases[] = {
        {"holding exactly the minimum confirms", {{10.0, Press, 100}, {10.5, Release, 100}}, "BE"},
        {"a shorter hold waits for a second press", {{10.0, Press, 100}, {10.49, Release, 100}}, "BX"},
        {"wandering exactly the threshold fails", {{10.0, Press, 100}, {10.2, Move, 125}}, "BF"},
        {"wandering less keeps the hold",
         {{10.0, Press, 100}, {10.2, Move, 124.9f}, {10.6, Release, 124.9f}},
         "BXE"},
        {"press, early release, a second press after the minimum confirms on release",
         {{10.0, Press, 100}, {10.1, Release, 100}, {10.6, Press, 110}, {10.7, Release, 110}},
         "BXXE"},
        {"a second press before the minimum begins again where it lands",
         {{10.0, Press, 100}, {10.1, Release, 100}, {10.3, Press, 105}, {10.4, Release, 105}},
         "BXBX"},
        {"a second press too far away begins again",
         {{10.0, Press, 100}, {10.1, Release, 100}, {10.6, Press, 126}, {10.7, Release, 126}},
         "BXBX"},
        {"a restarted hold is timed from its own press",
         {{10.0, Press, 100},
          {10.1, Release, 100},
          {10.3, Press, 105},
          {10.79, Release, 105},
          {10.8, Press, 105},
          {10.85, Release, 105}},
         "BXBXXE"},
        {"a short press that wandered fails at the release",
         {{10.0, Press, 100}, {10.05, Move, 120}, {10.1, Release, 126}},
         "BXF"},
    };
    for (const auto& c : cases) {
        // Each case gets a new dispatcher and recognizer, so that no press of one case counts as
        // the first press of the next.
        GestureDispatcher dispatcher(nullptr, nullptr);
        Recorder record(*AddHold(dispatcher));
        Play(dispatcher, c.steps);
        EXPECT_EQ(record.letters, c.letters) << c.name;
    }
}

TEST(AttackConfirmGestureRecognizer, TheFirstPressAfterTheStartBeginsAGesture) {
    // Long after the clock started, the very first press is no confirming second press.
    GestureDispatcher dispatcher(nullptr, nullptr);
    Recorder record(*AddHold(dispatcher));
    // If the unset time of an earlier press counted as zero, 30 seconds would have passed and this
    // press would confirm. It must give B instead, then X while the short hold waits for a second
    // press.
    Play(dispatcher, {{30.0, Press, 100}, {30.05, Release, 100}});
    EXPECT_EQ(record.letters, "BX");
}

// Members are built in the order declared, so each recorder finds its recognizer already made, and
// they are destroyed in reverse, recorders first. The constructor body runs after that, with the
// recorders already listening.
struct Wired {
    Wired() {
        attack->MinimumSeconds = 0.5f;
        attack->DistanceThreshold = 25.0f;
        // The relations of the globe: taps and holds wait for the drag to fail, the drag runs
        // beside everything, the tap beside the hold.
        attack->RequireGestureRecognizerToFail(pan);
        tap->RequireGestureRecognizerToFail(pan);
        pan->AllowSimultaneousExecutionWithAllGestures();
        tap->AllowSimultaneousExecution(attack);
        // The list type is spelled out because the four pointers have different types and none
        // could be deduced. Hold and tap go in before the pan they wait for.
        for (const std::shared_ptr<GestureRecognizer>& g :
             std::initializer_list<std::shared_ptr<GestureRecognizer>>{attack, tap, pan, scale}) {
            dispatcher.AddGesture(g);
        }
    }
    GestureDispatcher dispatcher{nullptr, nullptr};
    std::shared_ptr<AttackConfirmGestureRecognizer> attack =
        std::make_shared<AttackConfirmGestureRecognizer>();
    std::shared_ptr<TapGestureRecognizer> tap = std::make_shared<TapGestureRecognizer>();
    std::shared_ptr<PanGestureRecognizer> pan = std::make_shared<PanGestureRecognizer>();
    std::shared_ptr<ScaleGestureRecognizer> scale = std::make_shared<ScaleGestureRecognizer>();
    Recorder attackStates{*attack}, tapStates{*tap}, panStates{*pan}, scaleStates{*scale};
};

TEST(GestureRelations, APanPreventsBothTapAndHold) {
    Wired w;
    // Judged by its ends alone this is a still hold: pressed and released at 100, 0.9 s apart. The
    // way between goes 30 units out and starts the pan, which must fail the other two for good.
    Play(w.dispatcher,
         {{10.0, Press, 100}, {10.1, Move, 104}, {10.2, Move, 112}, {10.3, Move, 130}, {10.9, Release, 100}});
    EXPECT_EQ(w.panStates.letters, "BXXE");
    EXPECT_EQ(w.tapStates.letters, "PF");
    EXPECT_EQ(w.attackStates.letters, "BXXF");  // the drag's start is the hold's end
}

TEST(GestureRelations, AStillHoldEndsTheTapAndTheHoldTogetherOnceThePanFails) {
    Wired w;
    // Moving 3 units starts no pan, so the pan fails and the two waiting for it may end. The 0.6 s
    // press passes the hold's 0.5, and the tap can end beside it because the two may run at once.
    Play(w.dispatcher, {{10.0, Press, 100}, {10.1, Move, 103}, {10.6, Release, 103}});
    EXPECT_EQ(w.attackStates.letters, "BXE");
    EXPECT_EQ(w.tapStates.letters, "PE");
    EXPECT_EQ(w.panStates.letters, "F");
    // The tap registered before the drag waited for it; in either order the same comes out.
    GestureDispatcher reordered(nullptr, nullptr);
    auto tap = std::make_shared<TapGestureRecognizer>();
    auto pan = std::make_shared<PanGestureRecognizer>();
    tap->RequireGestureRecognizerToFail(pan);
    reordered.AddGesture(tap);
    reordered.AddGesture(pan);
    Recorder tapStates(*tap);
    Play(reordered, {{1.0, Press, 100}, {1.1, Release, 100}});
    EXPECT_EQ(tapStates.letters, "PE");
}

TEST(GestureRelations, APinchInterruptsAHoldAndReportsItsSpread) {
    Wired w;
    // The last two numbers of a step are y and the finger. Finger 1 lands 100 units from finger 0
    // and moves out to 150; its release ends the scale although finger 0 is still down.
    Play(w.dispatcher,
         {{10.0, Press, 100}, {10.1, Press, 200, 0, 1}, {10.2, Move, 250, 0, 1}, {10.3, Release, 250, 0, 1}});
    EXPECT_EQ(w.attackStates.letters, "BF");
    EXPECT_EQ(w.scaleStates.letters, "BXE");
    EXPECT_EQ(w.tapStates.letters, "PF");  // a second finger is no tap
}

}  // namespace
