/*
 * Follows the player from Idle through the open menu to the state an option leads to. Taps,
 * hotkeys and button clicks go in through the fake inputs of the world, and the tests read back
 * the current state, the selection, the menu calls and the speed of the match. Idle opens the menu
 * on an own nation that is not busy, or on several through select all. The menu then changes the
 * selection, hands it on to the next state or gives it up. A return to Idle is expected to clear
 * the selection and arm the tap input again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Game/State/GameSessionStatesInstaller.h"
#include "Game/TimeManipulation/ITimeManipulationService.h"
#include "InteractionWorld.h"

namespace Quorvel::Game::State {
namespace {

using GlobeInput::ExpectedPositionConstraint;
using Hotkeys::HotkeyAction;
using Hotkeys::HotkeyGroup;
using Rockets::WeaponType;
using Testing::InteractionWorld;
using NationList = std::vector<std::shared_ptr<Nations::INation>>;

// Idle and UIOpen under test; the states they lead to (but AttackPending) record their entries.
struct SelectionWorld : InteractionWorld {
    SelectionWorld()
        : InteractionWorld([](Quor::DI::Container& c, InteractionWorld& w) {
              w.BindTargetingViews(c);
              c.Install(GameSessionStatesInstaller{});
          }) {
        // The nations follow their tiles, so own[i] is reached with TapTile(i), and enemy[0] with
        // TapTile(5).
        own = Testing::MatchWorld::NationsOf(*AddLocal({0, 1, 2}));
        enemy = Testing::MatchWorld::NationsOf(*AddOpponent(1, {5}));
    }

    float TimeScale() const { return world.time->TimeScale(); }
    // Idle's tap expectation: a country, with both callbacks.
    bool IdleArmed() const {
        // Armed is tested before the constraint is dereferenced, and the && chain stops there when
        // nothing is armed.
        return Current() == GameSessionStateType::Idle && tapInput->Armed() && tapInput->HasPassCallback() &&
               tapInput->HasFailCallback() &&
               tapInput->Constraint()->PositionConstraint() == ExpectedPositionConstraint::Country;
    }

    NationList own;
    NationList enemy;
};

TEST(IdleState, ATappedOwnIdleNationOpensTheMenuSlowedAndMarked) {
    SelectionWorld w;
    // Holds without any input: the match starts in Idle with its taps already armed.
    ASSERT_TRUE(w.IdleArmed());
    EXPECT_FALSE(w.radialMenu->visible);

    w.TapTile(1);
    EXPECT_EQ(w.Current(), GameSessionStateType::UIOpen);
    EXPECT_EQ(w.Selection(), NationList{w.own[1]});
    EXPECT_TRUE(w.own[1]->Country()->IsSelected());
    EXPECT_TRUE(w.radialMenu->visible);
    EXPECT_LT(w.TimeScale(), 1.0f);
    EXPECT_TRUE(w.uiInput->Expectation().HasPassCallback());
    EXPECT_TRUE(w.hotkeys->IsRegistered(HotkeyAction::Deselect, HotkeyGroup::Game));
}

TEST(IdleState, RefusedTapsLeaveItInIdleWithTheTapInputArmedAgain) {
    SelectionWorld w;
    // The busy nation has to be set before the loop, as one of the cases taps it.
    w.MakeBusy(*w.own[2]);
    const struct {
        const char* what;
        std::function<void()> tap;
    } cases[] = {
        {"a foreign nation", [&] { w.TapTile(5); }},
        {"an own busy nation", [&] { w.TapTile(2); }},
        {"a free country", [&] { w.TapTile(7); }},
        {"nothing", [&] { w.TapNothing(); }},
        {"an object that is no tile",
         [&] { w.Tap(w.world.scene ? w.Tile(0)->CreateChild("marker") : nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.tap();
        EXPECT_TRUE(w.IdleArmed());
        EXPECT_TRUE(w.Selection().empty());
        // A second tap still reaches the state.
        w.TapTile(0);
        EXPECT_EQ(w.Current(), GameSessionStateType::UIOpen);
        w.hotkeys->Press(HotkeyAction::Deselect, HotkeyGroup::Game);
        ASSERT_TRUE(w.IdleArmed());
    }
    EXPECT_EQ(w.tapInput->overrides, 0);
}

TEST(IdleState, TheBotOverrideLetsThePlayerCommandAnotherSuperpowersIdleNation) {
    SelectionWorld w;
    // override is special only in function declarations, so it can be a field name here.
    w.botOverrides->override = true;
    w.TapTile(5);
    EXPECT_EQ(w.Current(), GameSessionStateType::UIOpen);
    EXPECT_EQ(w.Selection(), NationList{w.enemy[0]});
}

TEST(SelectAll, WithEveryOwnNationBusyOpensTheMenuOnNothingButResearch) {
    SelectionWorld w;
    for (auto& nation : w.own) {
        w.MakeBusy(*nation);
    }
    w.multiselect->Hold(true);
    // Select all opens the menu even when it finds nobody to select, because research needs no
    // nation.
    w.multiselect->SelectAll();
    EXPECT_EQ(w.Current(), GameSessionStateType::UIOpen);
    EXPECT_TRUE(w.Selection().empty());
    std::vector<std::string> actions;
    w.match->GetAvailableActions(actions);
    // The whole list is compared, so any action beside Research would fail the test.
    EXPECT_EQ(actions, std::vector<std::string>{"Research"});
}

TEST(SelectAll, InTheOpenMenuChangesTheSelectionWithoutReenteringTheState) {
    SelectionWorld w;
    w.MakeBusy(*w.own[0]);
    w.TapTile(1);
    // Entering the state again would make further menu calls, so an unchanged count shows that
    // only the selection was replaced.
    const auto menuCalls = w.radialMenu->calls.size();
    w.multiselect->SelectAll();
    EXPECT_EQ(w.Current(), GameSessionStateType::UIOpen);
    // Nation 0 is busy and is passed over, though the player owns it.
    EXPECT_EQ(w.Selection(), (NationList{w.own[1], w.own[2]}));
    EXPECT_EQ(w.radialMenu->calls.size(), menuCalls);
}

TEST(UIOpenState, TapsMoveTheMenuOrToggleNationsWhileMultiSelectIsHeld) {
    SelectionWorld w;
    w.TapTile(0);
    w.TapTile(1);  // another own idle nation: the menu moves
    EXPECT_EQ(w.Selection(), NationList{w.own[1]});
    EXPECT_FALSE(w.own[0]->Country()->IsSelected());
    w.TapTile(1);  // the only selected one again: back to Idle
    EXPECT_TRUE(w.IdleArmed());
    EXPECT_FALSE(w.own[1]->Country()->IsSelected());

    w.TapTile(0);
    w.multiselect->Hold(true);
    // Holding multi-select hides the menu but does not leave the state, so the taps that follow
    // still change the selection.
    EXPECT_FALSE(w.radialMenu->visible);
    w.TapTile(1);
    w.TapTile(2);
    EXPECT_EQ(w.Selection(), (NationList{w.own[0], w.own[1], w.own[2]}));
    EXPECT_FALSE(w.radialMenu->visible);
    // While the key is held a tap on a selected nation removes it: from 0, 1, 2 to 0, 2 and then
    // to 0.
    w.TapTile(1);
    w.TapTile(2);
    EXPECT_EQ(w.Selection(), NationList{w.own[0]});
    EXPECT_EQ(w.Current(), GameSessionStateType::UIOpen);
    // One nation is still selected, so letting go of the key brings the menu back.
    w.multiselect->Hold(false);
    EXPECT_TRUE(w.radialMenu->visible);
    w.multiselect->Hold(true);
    w.TapTile(0);  // the last one leaves: Idle
    EXPECT_TRUE(w.IdleArmed());
    EXPECT_TRUE(w.Selection().empty());
    EXPECT_FALSE(w.radialMenu->visible);
    // Releasing the key outside the menu does not bring a menu up.
    w.multiselect->Hold(false);
    EXPECT_FALSE(w.radialMenu->visible);
}

TEST(UIOpenState, OptionsLeadToTheirStatesAndRefusalsToAnEmptyIdle) {
    const struct {
        std::string option;
        GameSessionStateType target;
        // Attack and Expand lock the rings first, while Research and an unknown option hide the
        // menu at once.
        std::string firstMenuCall;  // after opening
    } cases[] = {
        {"Attack", GameSessionStateType::AttackPending, "lock rings"},
        {"Expand", GameSessionStateType::ExpandPending, "lock rings"},
        {"Research", GameSessionStateType::ResearchPending, "hide"},
        {"NotAnOption", GameSessionStateType::Idle, "hide"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        SelectionWorld w;
        w.TapTile(0);
        // Drops the calls made while opening, so that front is the first one caused by the option.
        w.radialMenu->calls.clear();
        w.uiInput->OnButtonClicked(c.option);
        EXPECT_EQ(w.Current(), c.target);
        ASSERT_FALSE(w.radialMenu->calls.empty());
        EXPECT_EQ(w.radialMenu->calls.front(), c.firstMenuCall);
        EXPECT_FALSE(w.radialMenu->visible);
        // The research window keeps the match slowed.
        EXPECT_EQ(w.TimeScale() == 1.0f, c.target != GameSessionStateType::ResearchPending);
        // Aiming and expanding keep a Deselect of their own.
        EXPECT_EQ(w.hotkeys->IsRegistered(HotkeyAction::Deselect, HotkeyGroup::Game),
                  c.target == GameSessionStateType::AttackPending ||
                      c.target == GameSessionStateType::ExpandPending);
        // Idle starts with nobody selected, while the other states need the selection to know
        // which nations to act for.
        if (c.target == GameSessionStateType::Idle) {
            EXPECT_TRUE(w.Selection().empty());
        } else {
            EXPECT_EQ(w.Selection(), NationList{w.own[0]});
        }
    }
}

TEST(UIOpenState, BuildRunsOnTheNationsThatCanAndNobodyAbleEndsInAnEmptyIdle) {
    SelectionWorld w;
    w.multiselect->Hold(true);
    w.multiselect->SelectAll();
    w.multiselect->Hold(false);
    ASSERT_EQ(w.Selection().size(), 3u);
    for (auto& nation : w.own) {
        // A nation may have no build command at all, and that counts as unable to build.
        ASSERT_FALSE(nation->BuildCommand() && nation->BuildCommand()->CanExecute(WeaponType::ICBM));
    }
    w.uiInput->OnButtonClicked("BuildICBM");
    EXPECT_TRUE(w.IdleArmed());
    EXPECT_TRUE(w.Selection().empty());
    for (auto& nation : w.own) {
        // A refused build must not leave any nation with an activity under way.
        EXPECT_EQ(nation->Activity(), nullptr);
    }

    w.MakeBusy(*w.own[0]);
    w.TapTile(1);
    ASSERT_TRUE(w.own[1]->BuildCommand()->CanExecute(WeaponType::Cruise));
    w.uiInput->OnButtonClicked("BuildCruise");
    EXPECT_TRUE(w.IdleArmed());
    EXPECT_NE(w.own[1]->Activity(), nullptr);
    // Nation 2 was not selected, so the order does not reach it.
    EXPECT_EQ(w.own[2]->Activity(), nullptr);
}

TEST(UIOpenState, DismantlingShowsItsTutorialBeforeEachNationThatDismantles) {
    SelectionWorld w;
    for (auto& nation : w.own) {
        // All three nations get a rocket to dismantle, so only the selection can explain why
        // nation 1 is left out below.
        nation->Silos()->GetRockets(WeaponType::Cruise).ModifyReadyCount(1);
    }
    w.TapTile(0);
    w.multiselect->Hold(true);
    w.TapTile(2);
    // Opening the menu may trigger sequences of its own, and they must not count here.
    w.tutorial->triggered.clear();
    w.uiInput->OnButtonClicked("Deconstruct");
    // The dismantling itself may announce other sequences (a silo change); Debuild comes first.
    ASSERT_FALSE(w.tutorial->triggered.empty());
    EXPECT_EQ(w.tutorial->triggered.front(), Tutorial::TutorialStepId::Debuild);
    // One for each of the two selected nations, not one for the whole order.
    EXPECT_EQ(std::count(w.tutorial->triggered.begin(), w.tutorial->triggered.end(),
                         Tutorial::TutorialStepId::Debuild),
              2);
    EXPECT_NE(w.own[0]->Activity(), nullptr);
    EXPECT_EQ(w.own[1]->Activity(), nullptr);
    EXPECT_NE(w.own[2]->Activity(), nullptr);
    EXPECT_EQ(w.Current(), GameSessionStateType::Idle);
}

TEST(UIOpenState, DeselectReturnsToIdleAtNormalSpeedEvenFromFastForward) {
    SelectionWorld w;
    // Fast forward comes before the menu, so a state that brought back the earlier speed instead
    // of the normal one would fail the check for 1.
    w.world.scene->Resolve<TimeManipulation::ITimeManipulationService>()->FastForward();
    w.TapTile(0);
    w.hotkeys->Press(HotkeyAction::Deselect, HotkeyGroup::Game);
    EXPECT_TRUE(w.IdleArmed());
    EXPECT_EQ(w.TimeScale(), 1.0f);
    EXPECT_TRUE(w.Selection().empty());
    EXPECT_FALSE(w.own[0]->Country()->IsSelected());
    EXPECT_FALSE(w.radialMenu->visible);
    EXPECT_FALSE(w.hotkeys->IsRegistered(HotkeyAction::Deselect, HotkeyGroup::Game));
}

}  // namespace
}  // namespace Quorvel::Game::State
