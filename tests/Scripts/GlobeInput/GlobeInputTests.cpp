/*
 * Checks the tap and hold inputs, and how a drag keeps a tap from counting, in the small ball
 * scene of InputWorld. A test arms an input with callbacks that append to an Outcomes list,
 * reports touches or mouse buttons frame by frame, and compares the list. Since the list keeps the
 * order and an ignored gesture adds nothing to it, an empty list means neither pass nor fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CapturingLog.h"
#include "InputWorld.h"

namespace {

using namespace Quorvel;
using GlobeInput::AttackInputData;
using GlobeInput::ExpectedPositionConstraint;
using GlobeInput::InputSignal;

constexpr glm::vec2 Centre{640, 360};
// Five pixels left of the centre, so both the button and the ball lie under it; two pixels right
// of the centre only the ball does.
constexpr glm::vec2 OverButton{635, 360};
constexpr glm::vec2 BesideButton{642, 360};
// 240 pixels above the centre, far outside the ball's 60, so a tap here hits nothing.
constexpr glm::vec2 Sky{640, 600};

// Both taps have the ball under press and release, so only the button can explain the difference.
// A press that began on the UI is dropped without failing the expectation.
TEST(TapGlobeInput, APressOverTheUiIsIgnoredWhileAReleaseOverTheUiCounts) {
    InputWorld w;
    Outcomes out;
    w.tapInput.ExpectInput(ExpectedPositionConstraint::Country, out.OnPass(), out.OnFail());
    w.Touch(OverButton);
    w.Lift(BesideButton);
    EXPECT_TRUE(out.seen.empty());
    w.Touch(BesideButton);
    w.Lift(OverButton);
    EXPECT_EQ(out.seen, (std::vector<std::string>{"pass:Country"}));
}

// The expectation is armed once: two taps pass, the miss fails it and suspends the input, and the
// fourth tap adds nothing.
TEST(TapGlobeInput, APassKeepsTheExpectationArmedAndAMissFailsIt) {
    InputWorld w;
    Outcomes out;
    w.tapInput.ExpectInput(ExpectedPositionConstraint::Country, out.OnPass(), out.OnFail());
    for (int i = 0; i < 2; ++i) {
        w.Touch(Centre);
        w.Lift(Centre);
    }
    w.Touch(Sky);
    w.Lift(Sky);
    w.Touch(Centre);  // the failure ended the expectation
    w.Lift(Centre);
    EXPECT_EQ(out.seen, (std::vector<std::string>{"pass:Country", "pass:Country", "fail"}));
    EXPECT_TRUE(w.tapInput.IsSuspended());
}

TEST(TapGlobeInput, MaskedLayersAndNowhereMissAndTheMouseTapsToo) {
    InputWorld w;
    Outcomes out;
    // The ball is no globe; nothing can be hit under Nowhere.
    for (auto constraint : {ExpectedPositionConstraint::Globe, ExpectedPositionConstraint::Nowhere}) {
        // Each miss ends the expectation, so the next round can arm again without overriding a
        // pending one.
        w.tapInput.ExpectInput(constraint, out.OnPass(), out.OnFail());
        w.input->MoveMouse(Centre);
        w.input->PressMouseButton(0);
        w.Step();
        w.input->ReleaseMouseButton(0);
        w.Step();
    }
    // Armed with empty callbacks, a miss just stops the listening.
    w.tapInput.ExpectInput(ExpectedPositionConstraint::Nowhere, {}, {});
    w.Touch(Centre);
    w.Lift(Centre);
    EXPECT_TRUE(w.tapInput.IsSuspended());
    w.tapInput.ExpectInput(ExpectedPositionConstraint::AnyPhysicalObject, out.OnPass(), out.OnFail());
    // The mouse still rests on the centre from the loop above, so no new move is needed.
    w.input->PressMouseButton(0);
    w.input->ReleaseMouseButton(0);  // within one frame
    w.Step();
    EXPECT_EQ(out.seen, (std::vector<std::string>{"fail", "fail", "pass:Country"}));
}

// Arming again fails the first expectation at once, before any touch. DropExpectation differs from
// a failure in that it ends the second without calling either callback.
TEST(TapGlobeInput, ArmingOverAPendingExpectationFailsItWithAWarningAndDroppingRunsNothing) {
    InputWorld w;
    Testing::CapturingLog log;
    Outcomes first, second;
    w.tapInput.ExpectInput(ExpectedPositionConstraint::Country, first.OnPass(), first.OnFail());
    w.tapInput.ExpectInput(ExpectedPositionConstraint::Country, second.OnPass(), second.OnFail());
    EXPECT_EQ(first.seen, (std::vector<std::string>{"fail"}));
    EXPECT_TRUE(log.Contains("Input expectation override!"));
    w.tapInput.DropExpectation();
    w.Touch(Centre);
    w.Lift(Centre);
    EXPECT_TRUE(second.seen.empty());
}

TEST(TapGlobeInput, WithoutAnInputModuleEveryUpdateIsIgnored) {
    InputWorld w;
    w.events->SetCurrentInputModule(nullptr);
    Outcomes out;
    w.tapInput.ExpectInput(ExpectedPositionConstraint::Country, out.OnPass(), out.OnFail());
    // A tap on the sky would normally fail the expectation, so the empty list shows that the tap
    // was not judged at all.
    w.Touch(Sky);
    w.Lift(Sky);
    EXPECT_TRUE(out.seen.empty());
}

TEST(TapGlobeInput, ADragRotatesInsteadOfTapping) {
    InputWorld w;
    Outcomes out;
    w.tapInput.ExpectInput(ExpectedPositionConstraint::Country, out.OnPass(), out.OnFail());
    GlobeInput::GestureRotationInput rotation(w.dispatcher, w.pan);
    std::vector<glm::vec2> drags;
    auto s = rotation.Observable().Subscribe([&](const glm::vec2& d) { drags.push_back(d); });
    rotation.Resume();
    w.Touch(Centre);
    // Four pixels are still within the drag slop and report nothing. The first report then covers
    // the whole way from the press, 12, and the next only the change, 9 - 12 = -3, so the reports
    // add up to the net movement of 9.
    w.MoveTo(Centre + glm::vec2(4, 0));
    w.MoveTo(Centre + glm::vec2(12, 0));
    w.MoveTo(Centre + glm::vec2(9, 0));
    w.Lift(Centre + glm::vec2(9, 0));
    EXPECT_EQ(drags, (std::vector<glm::vec2>{{12, 0}, {-3, 0}}));
    EXPECT_TRUE(out.seen.empty());
}

// The hold: 0.5 s and 25 pixels, with the start and interrupt actions recorded.
struct Hold {
    // The callbacks keep a pointer to this object, so a Hold has to stay where it was built while
    // its expectation is armed.
    explicit Hold(InputWorld& w, AttackInputData::Predicate valid = {}) {
        w.attackInput.ExpectInput(
            AttackInputData(
                ExpectedPositionConstraint::Country, 0.5f, 25.0f,
                [this](const InputSignal& s) { out.seen.push_back("start:" + s.Object->Name()); },
                [this] { out.seen.push_back("interrupt"); }, std::move(valid)),
            out.OnPass(), out.OnFail());
    }
    Outcomes out;
};

TEST(AttackGlobeInput, HoldingTheMinimumOnATargetStartsAndConfirms) {
    InputWorld w;
    w.Step(120);  // the match has run a while
    Hold hold(w);
    w.Touch(Centre);
    w.Step(29);  // 30 frames in all: exactly half a second since the press
    w.Lift(Centre);
    EXPECT_EQ(hold.out.seen, (std::vector<std::string>{"start:Country", "pass:Country"}));
}

TEST(AttackGlobeInput, AQuickFirstPressOfTheMatchDoesNotConfirm) {
    InputWorld w;
    // Two seconds pass first, so a hold time counted from the start of the run instead of from the
    // press would exceed 0.5 s and show up as a wrong pass.
    w.Step(120);
    Hold hold(w);
    w.Touch(Centre);
    w.Lift(Centre);
    EXPECT_EQ(hold.out.seen, (std::vector<std::string>{"start:Country"}));
    // Its second press, once the time has passed, does.
    w.Step(30);
    // About 7 pixels from the first press, well within the 25 allowed. The start action is not run
    // a second time.
    w.Touch(Centre + glm::vec2(5, 5));
    w.Lift(Centre + glm::vec2(5, 5));
    EXPECT_EQ(hold.out.seen, (std::vector<std::string>{"start:Country", "pass:Country"}));
}

TEST(AttackGlobeInput, WanderingTheThresholdRunsTheInterruptAndNoPass) {
    InputWorld w;
    // A wider drag slop than the hold's, so that the hold's own threshold is what fails.
    w.pan->ThresholdUnits = 100.0f;
    // The predicate refuses the only target there is, so no start is recorded, yet the interrupt
    // action still runs.
    Hold hold(w, [](const Engine::GameObject& o) { return o.Name() != "Country"; });
    w.Touch(Centre);
    w.MoveTo(Centre + glm::vec2(15, 20));  // 25 pixels away
    // 40 frames are about 0.67 s, longer than the hold needs, so the missing pass comes from the
    // movement. A distance equal to the threshold already breaks the hold.
    w.Step(40);
    w.Lift(Centre + glm::vec2(15, 20));
    EXPECT_EQ(hold.out.seen, (std::vector<std::string>{"interrupt"}));  // the predicate refused the start
}

}  // namespace
