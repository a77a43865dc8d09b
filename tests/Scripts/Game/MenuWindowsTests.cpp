/*
 * Plays the real application through its windows, clicking named nodes as a player would.
 * `MenuPlayer` can write a saved match into the data folder, steps the run past the intro to the
 * main menu, and offers clicks, frame steps and lookups of the current window. `UntilMainMenu` has
 * to run first, since it fetches the window manager that the lookups use. The tests go from the
 * title to a running match, and through the menu's handling of an empty and an unreadable save.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Application/ApplicationRun.h"
#include "Application/BootstrapScope.h"
#include "Game/Match/IGameSession.h"
#include "Game/Scene/GameDataSetup.h"
#include "Game/Scene/GameSceneScope.h"
#include "Game/WindowControllers/MenuSceneScope.h"
#include "TemporaryFolder.h"
#include "TestAssets.h"
#include "UiImplementation/SuperweaponSelectionWindow.h"
#include "UiSystem/Framework/UiManager.h"
#include "UntilMenu.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Label.h"
#include "engine/UI/Toggle.h"

namespace Quorvel::Testing {
namespace {

using Application::ApplicationRun;
using Game::WindowControllers::MenuSceneScope;
using Rockets::WeaponType;

// The game as it starts, played through its windows' buttons as a player's clicks reach them.
struct MenuPlayer {
    // `savedText`: the saved match's text in the data folder (none: no saved match).
    explicit MenuPlayer(std::optional<std::string> savedText = std::nullopt) {
        // Tests whether a text was given, not whether it has content, so an empty text still
        // writes a file. The run exists by now but has not stepped a frame; the temporary stream
        // closes at the end of the statement, so the file is complete before the first one.
        if (savedText) {
            std::ofstream(folder.Path() / "GameSave.qv") << "{\"Base64GameData\":\"" << *savedText << "\"}";
        }
    }

    bool UntilMainMenu() {
        if (!StepUntilMenu(run)) {
            return false;
        }
        manager = run.RootContainer()->Resolve<UiSystem::UiManager>();
        // The intro comes first: a click on its button leads on.
        for (int frame = 0; frame < 60 && Current() != "Intro"; ++frame) {
            run.Step();
        }
        Click("Intro", "Continue");
        Steps(30);
        return Current() == "MainMenu";
    }
    // Gives an empty string before the manager is known or while no window is current, so callers
    // can compare the result without a null check.
    std::string Current() const {
        auto* window = manager ? manager->CurrentWindow() : nullptr;
        return window ? window->Id() : std::string();
    }
    // Searches inside one window's object and returns null if that object or the named child is
    // missing. The manager must have been set by then.
    Engine::GameObject* Node(const std::string& screen, const std::string& name) const {
        auto window = manager->GetWindow(screen);
        return window && window->Object() ? window->Object()->FindChild(name) : nullptr;
    }
    void Click(const std::string& screen, const std::string& name) {
        auto* node = Node(screen, name);
        // A fatal assertion leaves just this function. The calling test carries on and is reported
        // as failed.
        ASSERT_NE(node, nullptr) << name;
        // What takes no pointer hits gets no click (a locked item).
        if (!Engine::UI::CanvasGroup::Combined(*node).BlocksRaycasts) {
            return;
        }
        // The handler is called directly, without a pointer being cast through the canvas, which
        // is why the blocking had to be checked by hand above.
        if (auto* button = node->GetComponent<Engine::UI::Button>()) {
            button->OnPointerClick({});
        } else if (auto* toggle = node->GetComponent<Engine::UI::Toggle>()) {
            toggle->OnPointerClick({});
        }
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            run.Step();
        }
    }
    // The match's scope once its set-up finished (at most `limit` frames); null otherwise.
    std::shared_ptr<Quor::DI::Container> UntilMatchSetUp(int limit = 600) {
        for (int frame = 0; frame < limit; ++frame) {
            run.Step();
            auto scene = run.Scenes().GetSceneByName("GameScene");
            auto* object = scene ? scene->Find("GameScene") : nullptr;
            auto* scope = object ? object->GetComponent<Game::GameSceneScope>() : nullptr;
            auto match = scope ? scope->Container() : nullptr;
            if (match && match->Resolve<Game::GameDataSetup>()->IsFinished()) {
                return match;
            }
        }
        return nullptr;
    }

    // Comes before `run`, which uses the path and is destroyed first.
    TemporaryFolder folder;
    ApplicationRun run{folder.Path(), AssetsFolder(), 1.0f / 60.0f,
                       [](std::weak_ptr<Engine::SceneManager> scenes, std::filesystem::path assets) {
                           return Game::GameSceneScope::Builder(std::move(scenes), std::move(assets));
                       },
                       MenuSceneScope::Builder};
    std::shared_ptr<UiSystem::UiManager> manager;
};

// The counts and names seen in the windows are followed into the match: Russia chosen, one enemy
// fewer, and the two superweapons that accepted a click.
TEST(MenuWindows, FromTheTitleThroughBothSelectionsToARunningMatchOfTheChosenSuperpower) {
    MenuPlayer player;
    ASSERT_TRUE(player.UntilMainMenu()) << player.Current();
    EXPECT_FALSE(player.Node("MainMenu", "Continue")->ActiveSelf()) << "a first run has no saved match";

    player.Click("MainMenu", "StartGame");
    player.Steps(30);
    ASSERT_EQ(player.Current(), "SuperpowerSelectionWindow");
    // Looks the label up on each call, so it reads the text as it stands after the latest click.
    auto name = [&] {
        return player.Node("SuperpowerSelectionWindow", "SuperpowerName")
            ->GetComponent<Engine::UI::Label>()
            ->GetText();
    };
    EXPECT_EQ(name(), "United States");
    // The shown superpower's achievements, none earned on a first run.
    auto achievements = [&] {
        std::vector<std::string> lines;
        for (const auto& row : player.Node("SuperpowerSelectionWindow", "Achievements")->Children()) {
            // Inactive rows are not shown to the player, so their text is left out.
            if (row->ActiveSelf()) {
                lines.push_back(row->FindChild("Text")->GetComponent<Engine::UI::Label>()->GetText());
                // An expectation works here, whereas a fatal assertion would not compile in a
                // lambda that returns a value.
                EXPECT_FALSE(row->FindChild("Checkbox")->FindChild("Checkmark")->ActiveSelf())
                    << lines.back();
            }
        }
        return lines;
    };
    // Read before the click on Next, because the same rows are then filled for the other
    // superpower.
    const auto first = achievements();
    // The next selectable superpower: the locked ones between are skipped.
    player.Click("SuperpowerSelectionWindow", "Next");
    EXPECT_EQ(name(), "Russia");
    const auto second = achievements();
    EXPECT_THAT(first, ::testing::Contains("Win as the USA to unlock"));
    EXPECT_THAT(second, ::testing::Contains("Win as Russia to unlock"));
    EXPECT_THAT(second, ::testing::Not(::testing::Contains("Win as the USA to unlock")))
        << "the previous superpower's lines are gone";
    // One click takes the count from three to two, which makes three players with the player
    // included.
    player.Click("SuperpowerSelectionWindow", "Minus");
    player.Click("SuperpowerSelectionWindow", "Continue");
    player.Steps(30);
    ASSERT_EQ(player.Current(), "SuperweaponSelectionWindow");
    // No superweapon has been picked yet, so the button cannot be used.
    EXPECT_FALSE(player.Node("SuperweaponSelectionWindow", "Proceed")
                     ->GetComponent<Engine::UI::Button>()
                     ->Interactable());
    // Trident is locked here, so the click does nothing. Had it counted, Trident and Tsar would
    // have filled both slots and IronDome would have been refused.
    player.Click("SuperweaponSelectionWindow", "Weapon_Trident");
    player.Click("SuperweaponSelectionWindow", "Weapon_Tsar");
    player.Click("SuperweaponSelectionWindow", "Weapon_IronDome");
    player.Click("SuperweaponSelectionWindow", "Proceed");

    auto match = player.UntilMatchSetUp();
    ASSERT_NE(match, nullptr);
    const auto session =
        match->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::IGameSession>>()->Value();
    const auto& players = session->Players();
    ASSERT_EQ(players.Count(), 3u) << "two opponents after the minus button";
    EXPECT_EQ(players[0]->Superpower()->StaticData()->Name(), "Russia");
    EXPECT_EQ(players[0]->Superpower()->Superweapons(),
              (std::vector<WeaponType>{WeaponType::Tsar, WeaponType::IronDome}))
        << "the locked Trident took no click";
}

TEST(MenuWindows, AnEmptySavedTextIsNoSavedMatch) {
    // The optional holds a value, so the save file is written, in contrast to a first run that has
    // none.
    MenuPlayer player(std::string{});
    ASSERT_TRUE(player.UntilMainMenu()) << player.Current();
    EXPECT_FALSE(player.Node("MainMenu", "Continue")->ActiveSelf());
    EXPECT_FALSE(player.Node("MainMenu", "SaveNotice")->ActiveSelf());
    // Further frames give the tutorial time to appear if the menu wrongly took the file for a
    // saved match.
    player.Steps(30);
    EXPECT_EQ(player.Current(), "MainMenu") << "no tutorial of continuing";
}

TEST(MenuWindows, AnUnreadableSavedMatchContinuedAfterTheZoomIsKeptAsideAndTheMenuSaysSo) {
    MenuPlayer player("bm90IGEgbWF0Y2g=");
    player.run.GetApplication().SetHasPlayer(true);
    // The result is ignored on purpose: the tutorial lies over the main menu, so this returns
    // false, and the next assertion checks the window instead.
    player.UntilMainMenu();
    // A saved match brings up the tutorial page about continuing over the main menu, once.
    ASSERT_EQ(player.Current(), "Tutorial");
    player.Click("Tutorial", "Back");
    player.Steps(30);
    ASSERT_EQ(player.Current(), "MainMenu");
    ASSERT_TRUE(player.Node("MainMenu", "Continue")->ActiveSelf());
    EXPECT_FALSE(player.Node("MainMenu", "SaveNotice")->ActiveSelf());

    player.Click("MainMenu", "Continue");
    player.Steps(30);
    EXPECT_EQ(player.run.Scenes().GetSceneByName("GameScene"), nullptr) << "the camera zooms first";
    // The wait has two stages. "MainMenu" may still be the current window while the zoom runs, so
    // waiting for it alone could end at once. The file put aside proves that the save has been
    // tried; after that the loop below waits for the menu to return.
    for (int frame = 0; frame < 600 && !std::filesystem::exists(player.folder.Path() / "GameSave.qv.corrupt");
         ++frame) {
        player.run.Step();
    }
    ASSERT_TRUE(std::filesystem::exists(player.folder.Path() / "GameSave.qv.corrupt"));
    for (int frame = 0; frame < 600 && player.Current() != "MainMenu"; ++frame) {
        player.run.Step();
    }
    ASSERT_EQ(player.Current(), "MainMenu");
    // With the save moved aside there is nothing left to continue, so the button is hidden and the
    // notice, absent before, takes over.
    EXPECT_FALSE(player.Node("MainMenu", "Continue")->ActiveSelf());
    EXPECT_TRUE(player.Node("MainMenu", "SaveNotice")->ActiveSelf()) << "the menu tells the player";
}

}  // namespace
}  // namespace Quorvel::Testing
