/*
 * Checks the expand, research and diplomacy states from the moment they are entered until they
 * hand over to Idle or back to the menu. Expansion and research start with a tap on an own nation
 * and a radial option, while diplomacy is entered straight through the controller. The tests then
 * act through the tap input, the UI input, the hotkeys or the selection, and read the marked
 * countries, the window calls, the time scale and the current state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Expanding/ExpansionController.h"
#include "Game/State/GameSessionStatesInstaller.h"
#include "InteractionWorld.h"
#include "UiSystem/IWindowVisibilityManager.h"

namespace Quorvel::Game::State {
namespace {

using GlobeInput::ExpectedPositionConstraint;
using Hotkeys::HotkeyAction;
using Hotkeys::HotkeyGroup;
using Testing::InteractionWorld;
using NationList = std::vector<std::shared_ptr<Nations::INation>>;

// Opens and closes share one list, so the tests compare their order as well as their presence. The
// window properties are dropped.
struct RecordingWindows final : UiSystem::IWindowVisibilityManager {
    void OpenWindow(const std::string& id, std::shared_ptr<const UiSystem::IWindowProperties>) override {
        calls.push_back("open " + id);
    }
    void CloseWindow(const std::string& id) override { calls.push_back("close " + id); }
    void CloseAllWindows() override { calls.push_back("close all"); }
    std::vector<std::string> calls;
};

// On the octant globe tile i neighbours i^1, i^2 and i^4. The local superpower holds 0 and 6,
// an opponent 1 and 3.
struct TaskParts {
    std::shared_ptr<RecordingWindows> windows = std::make_shared<RecordingWindows>();
};

struct TaskWorld : TaskParts, InteractionWorld {
    // TaskParts is the first base so that `windows` exists when the capture copies it for the
    // InteractionWorld constructor.
    TaskWorld()
        : InteractionWorld([windows = windows](Quor::DI::Container& c, InteractionWorld& w) {
              w.BindTargetingViews(c);
              c.Bind<UiSystem::IWindowVisibilityManager>().FromInstance(windows);
              c.Install(GameSessionStatesInstaller{});
          }) {
        // The lists follow the order of the ids given: own[0] is 0 and own[1] is 6, enemy[0] is 1
        // and enemy[1] is 3. The tests index them directly.
        own = Testing::MatchWorld::NationsOf(*AddLocal({0, 6}));
        enemy = Testing::MatchWorld::NationsOf(*AddOpponent(1, {1, 3}));
    }
    // Taps the nation and chooses the radial option.
    void Choose(int graphId, const std::string& option) {
        // The tap has to come first, because it selects the nation and opens the menu that the
        // option belongs to.
        TapTile(graphId);
        uiInput->OnButtonClicked(option);
    }
    // The countries marked as targets (the local superpower's own show their selection).
    std::vector<int> Marked() {
        std::vector<int> marked;
        // The octant globe has eight countries, 0 to 7. They are visited in ascending order, so
        // expected lists must be sorted.
        for (int id = 0; id < 8; ++id) {
            if (id != 0 && id != 6 && world.countries->GetCountry(id)->IsSelected()) {
                marked.push_back(id);
            }
        }
        return marked;
    }

    NationList own;
    NationList enemy;
};

TEST(ExpandState, MarksTheFreeNeighboursOfTheSelectionButNeverABlockedOne) {
    TaskWorld w;
    // Tile 0 borders 1, 2 and 4. The opponent holds 1 and this blocks 4, which leaves 2 as the
    // single target.
    w.world.countries->BlockPermanently(4);
    w.Choose(0, "Expand");
    ASSERT_EQ(w.Current(), GameSessionStateType::ExpandPending);
    EXPECT_EQ(w.Marked(), (std::vector{2})) << "the one free neighbour";
    EXPECT_EQ(w.tapInput->Constraint()->PositionConstraint(), ExpectedPositionConstraint::AnyPhysicalObject);
    EXPECT_EQ(w.tutorial->triggered.back(), Tutorial::TutorialStepId::Expand1);

    // An opponent's expansion takes 2 off the list; it is marked again when that expansion ends
    // without a claim.
    const auto expansion = w.world.expansion->Expand(w.enemy[1], 2, 1);
    // Nation 3 borders 2 (3^1), so the expansion must be accepted; otherwise the empty list below
    // would not be its doing.
    ASSERT_TRUE(expansion);
    EXPECT_EQ(w.Marked(), (std::vector<int>{}));
    expansion->Interrupt();
    // Gives the world a tick after the interruption before the marks are read again.
    w.world.Step(0.1f);
    EXPECT_EQ(w.Marked(), (std::vector{2}));

    // A second selected nation adds its neighbours (6: 2, 4 blocked, 7).
    w.match->SelectedNations().Add(w.own[1]);
    // Tile 2 borders both selected nations (0^2 and 6^4) but is listed once; 7 comes from 6^1.
    EXPECT_EQ(w.Marked(), (std::vector{2, 7}));

    w.hotkeys->Press(HotkeyAction::Deselect, HotkeyGroup::Game);
    EXPECT_EQ(w.Current(), GameSessionStateType::Idle);
    EXPECT_EQ(w.Marked(), (std::vector<int>{})) << "every mark goes with the state";
}

// Nation 0 is selected in each case. Tile 1 is next to it but held by the opponent, and 7 differs
// from 0 in all three bits, so neither may start an expansion.
TEST(ExpandState, ATapOnAFreeNeighbourExpandsAndAnyOtherTapGoesBackToTheMenu) {
    const struct {
        const char* what;
        int tapped;  // -1: the tap hit nothing
        GameSessionStateType next;
    } cases[] = {
        {"a free neighbour", 2, GameSessionStateType::Idle},
        {"an occupied neighbour", 1, GameSessionStateType::UIOpen},
        {"a country that is no neighbour", 7, GameSessionStateType::UIOpen},
        {"the nation itself", 0, GameSessionStateType::UIOpen},
        {"nothing", -1, GameSessionStateType::UIOpen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TaskWorld w;
        w.Choose(0, "Expand");
        ASSERT_EQ(w.Current(), GameSessionStateType::ExpandPending);
        if (c.tapped < 0) {
            w.TapNothing();
        } else {
            w.TapTile(c.tapped);
        }
        EXPECT_EQ(w.Current(), c.next);
        // Entering Idle alone would not prove that anything began; the nation must also have an
        // activity, and only after the tap on 2.
        const bool expanding = w.own[0]->Activity() != nullptr;
        EXPECT_EQ(expanding, c.tapped == 2);
    }
}

// The cases are four ways out of the state. A started research and an emptied selection lead to
// Idle, while a radial button and the window's cancel return to the menu.
TEST(ResearchState, KeepsTheWindowOpenAndTheMatchSlowedUntilAResearchStarts) {
    const struct {
        const char* what;
        std::function<void(TaskWorld&)> act;
        GameSessionStateType next;
    } cases[] = {
        {"a research starts", [](TaskWorld& w) { w.uiInput->Pass("09_TN_0"); }, GameSessionStateType::Idle},
        {"a radial button", [](TaskWorld& w) { w.uiInput->OnButtonClicked("Attack"); },
         GameSessionStateType::UIOpen},
        {"the window's cancel", [](TaskWorld& w) { w.uiInput->Fail(); }, GameSessionStateType::UIOpen},
        {"the selection empties", [](TaskWorld& w) { w.match->SelectedNations().Clear(); },
         GameSessionStateType::Idle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TaskWorld w;
        w.Choose(0, "Research");
        ASSERT_EQ(w.Current(), GameSessionStateType::ResearchPending);
        EXPECT_EQ(w.windows->calls, std::vector<std::string>{"open Research"});
        EXPECT_LT(w.world.time->TimeScale(), 1.0f);
        EXPECT_EQ(w.tapInput->Constraint()->PositionConstraint(), ExpectedPositionConstraint::Nowhere);
        EXPECT_FALSE(w.tapInput->HasPassCallback()) << "a tap on the globe does nothing";

        c.act(w);
        EXPECT_EQ(w.Current(), c.next);
        // The windows close in the same order whichever way the state ends: Tutorial first, then
        // Research.
        EXPECT_EQ(w.windows->calls,
                  (std::vector<std::string>{"open Research", "close Tutorial", "close Research"}));
        // Normal speed is required only on the way to Idle; a return to the menu is not held to
        // it.
        if (c.next == GameSessionStateType::Idle) {
            EXPECT_EQ(w.world.time->TimeScale(), 1.0f);
        }
    }
}

// No nation is selected beforehand, and the cancel leads to Idle, unlike research, where it goes
// back to the menu.
TEST(DiplomacyState, OnlyTheWindowsCancelEndsIt) {
    TaskWorld w;
    w.controller->TransitionToState(GameSessionStateType::Diplomacy);
    ASSERT_EQ(w.Current(), GameSessionStateType::Diplomacy);
    EXPECT_EQ(w.windows->calls, std::vector<std::string>{"open Diplomacy"});
    w.uiInput->OnButtonClicked("Attack");
    EXPECT_EQ(w.Current(), GameSessionStateType::Diplomacy) << "buttons do not resolve it";
    w.uiInput->Fail();
    EXPECT_EQ(w.Current(), GameSessionStateType::Idle);
    EXPECT_EQ(w.windows->calls,
              (std::vector<std::string>{"open Diplomacy", "close Tutorial", "close Diplomacy"}));
}

}  // namespace
}  // namespace Quorvel::Game::State
