/*
 * Runs the whole application with its real assets and menu and match scenes, one frame at a time
 * and without clicking through windows. `StartedGame` owns a run with its temporary data folder
 * and finds the scopes of the two scenes. The tests step to the menu, start a match through a
 * controller or `HeadlessMatch`, and step on until its set-up has finished. They check how long
 * the menu scope lives, that random draws differ between runs, and which match a headless start
 * produces or refuses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Achievements/IUnlocksMonitor.h"
#include "Application/ApplicationRun.h"
#include "CapturingLog.h"
#include "Game/Config/IGameSessionConfig.h"
#include "Game/Match/IGameSession.h"
#include "Game/Scene/GameDataSetup.h"
#include "Game/Scene/GameSceneScope.h"
#include "Game/Session/ISession.h"
#include "Game/WindowControllers/HeadlessMatch.h"
#include "Game/WindowControllers/MainMenuController.h"
#include "Game/WindowControllers/MenuSceneScope.h"
#include "Game/WindowControllers/SuperweaponSelectionController.h"
#include "QuorCamera/CameraData.h"
#include "Superweapons/SuperweaponsBindingsRepository.h"
#include "TemporaryFolder.h"
#include "TestAssets.h"
#include "UntilMenu.h"
#include "engine/Random/RandomSource.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace Quorvel::Testing {
namespace {

using Application::ApplicationRun;
using Game::WindowControllers::HeadlessMatch;
using Game::WindowControllers::MenuSceneScope;
using ConfigStorage = Quor::MVRP::Storage::ISingletonStorage<Game::Config::IGameSessionConfig>;

// The application as the game starts it, with its menu and match scenes.
struct StartedGame {
    // Declared before `run`, which takes its path. Members are destroyed in reverse order, so the
    // application is gone before its folder is.
    TemporaryFolder folder;
    // Before the run, so it hears the start-up.
    CapturingLog log;
    // Each step stands for a sixtieth of a second, so the frame counts in the tests translate into
    // simulated time.
    ApplicationRun run{folder.Path(), AssetsFolder(), 1.0f / 60.0f,
                       [](std::weak_ptr<Engine::SceneManager> scenes, std::filesystem::path assets) {
                           return Game::GameSceneScope::Builder(std::move(scenes), std::move(assets));
                       },
                       MenuSceneScope::Builder};

    bool UntilMenu() { return StepUntilMenu(run); }
    std::shared_ptr<Quor::DI::Container> Menu() { return MenuSceneScope::Find(run.Scenes()); }
    // The match's scope once the game scene is loaded; null before.
    std::shared_ptr<Quor::DI::Container> Match() {
        // Both the scene and the object inside it are called "GameScene". Each lookup can come
        // back null while loading is under way, so each one is checked before the next.
        auto scene = run.Scenes().GetSceneByName("GameScene");
        auto* object = scene ? scene->Find("GameScene") : nullptr;
        auto* scope = object ? object->GetComponent<Game::GameSceneScope>() : nullptr;
        return scope ? scope->Container() : nullptr;
    }
    // Frames until the match is set up (at most `limit`); its scope, or null.
    std::shared_ptr<Quor::DI::Container> UntilMatchSetUp(int limit = 600) {
        // 600 frames are ten simulated seconds. Finding the scope is not enough: the set-up may
        // still be running in it, so the loop goes on until `GameDataSetup` reports that it has
        // finished.
        for (int frame = 0; frame < limit; ++frame) {
            run.Step();
            if (auto match = Match(); match && match->Resolve<Game::GameDataSetup>()->IsFinished()) {
                return match;
            }
        }
        return nullptr;
    }
};

TEST(MenuScene, TheStartUpGivesTheMenuItsConfigurationScopeForTheWholeRun) {
    // Declared outside the block so that the scope and the first configuration can still be
    // examined after the game has been destroyed.
    std::shared_ptr<Quor::DI::Container> menu;
    std::shared_ptr<Game::Config::IGameSessionConfig> first;
    {
        StartedGame r;
        ASSERT_TRUE(r.UntilMenu()) << r.run.FailureMessage();
        menu = r.Menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->IsStarted());
        EXPECT_EQ(menu->Parent(), r.run.RootContainer());
        first = menu->Resolve<ConfigStorage>()->Value();
        ASSERT_NE(first, nullptr) << "the configuration controller made the first configuration";
        // Two superweapon slots exist from the start, before anything is picked.
        EXPECT_EQ(first->SelectedSuperweapons().Count(), 2u);
        EXPECT_FALSE(
            menu->Resolve<Game::WindowControllers::MainMenuController>()->ContinueGameCommand()->CanExecute())
            << "no saved match in a first run";
        EXPECT_EQ(r.log.Messages(Utilities::Logging::LogSeverity::Error), std::vector<std::string>{});

        // A match started from the menu: the menu scene stays loaded behind it with a fresh
        // configuration for the next visit.
        menu->Resolve<Game::WindowControllers::SuperweaponSelectionController>()->StartGame();
        // The match was started by calling the controller directly. The proceed command would have
        // asked for two chosen superweapons first, and none were picked.
        ASSERT_NE(r.UntilMatchSetUp(), nullptr);
        EXPECT_EQ(r.Menu(), menu);
        EXPECT_FALSE(menu->IsDisposed());
        auto fresh = menu->Resolve<ConfigStorage>()->Value();
        ASSERT_NE(fresh, nullptr);
        // `first` is still held, so its address cannot have been reused and different pointers
        // mean different objects.
        EXPECT_NE(fresh, first);
        EXPECT_EQ(r.log.Messages(Utilities::Logging::LogSeverity::Error), std::vector<std::string>{});
    }
    // The test still holds a reference here, so the disposal comes from the end of the scene and
    // not from the last pointer going away.
    EXPECT_TRUE(menu->IsDisposed()) << "the scope ends with the menu scene";
}

// Without a seed of its own (the headless start's --seed), every run of the menu draws other
// opponents and rolls: two runs drawing the same sequence would play the same match.
TEST(MenuScene, EachRunDrawsItsOwnSequence) {
    std::vector<std::vector<int>> draws;
    for (int run = 0; run < 2; ++run) {
        // Destroyed at the end of each pass, so the two runs follow one another in the same
        // process.
        StartedGame r;
        ASSERT_TRUE(r.UntilMenu()) << r.run.FailureMessage();
        auto random = r.Menu()->Resolve<Engine::RandomSource>();
        // The reference stays valid because `draws` does not grow again before the inner loop is
        // done.
        std::vector<int>& drawn = draws.emplace_back();
        for (int i = 0; i < 4; ++i) {
            drawn.push_back(random->Range(0, 1 << 30));
        }
    }
    // Four draws from about 2^30 values each make an accidental match of the two sequences
    // practically impossible.
    EXPECT_NE(draws[0], draws[1]);
}

// Works out the expected weapons from the bindings file and the unlocks, then compares them with
// the players of the match that was set up.
TEST(HeadlessMatch, ProceedsWithTheFirstTwoUsableSuperweaponsAndOpponentsArmedFromTheBindings) {
    StartedGame r;
    ASSERT_TRUE(r.UntilMenu()) << r.run.FailureMessage();
    auto unlocks = r.Menu()->Resolve<Achievements::IUnlocksMonitor>();
    const HeadlessMatch headless{HeadlessMatch::Kind::New, 11u, "USA", 3};
    // `Start` returns a text when it refuses and nothing when the match is under way.
    ASSERT_EQ(headless.Start(r.run.Scenes()), std::nullopt);
    auto match = r.UntilMatchSetUp();
    ASSERT_NE(match, nullptr);

    const auto bindings = Superweapons::SuperweaponsBindingsRepository::Load(AssetsFolder() / "Superweapons" /
                                                                             "SuperweaponBindings.json");
    // The selection's items in order, the first two a first run may use.
    std::vector<Rockets::WeaponType> usable;
    // The order of the bindings matters: the first two unlocked ones are expected in exactly this
    // order in the player's slots.
    for (const auto& binding : bindings.Bindings()) {
        if (usable.size() < 2 && unlocks->IsSuperweaponUnlocked(binding.Superweapon)) {
            usable.push_back(binding.Superweapon);
        }
    }
    ASSERT_EQ(usable.size(), 2u);
    // The bindings of unlocked superpowers, from which an opponent's second weapon is expected to
    // come.
    std::vector<Superweapons::SuperweaponBinding> pool;
    for (const auto& binding : bindings.Bindings()) {
        if (unlocks->IsSuperpowerUnlocked(binding.Superpower)) {
            pool.push_back(binding);
        }
    }
    ASSERT_FALSE(pool.empty());
    const auto session =
        match->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::IGameSession>>()->Value();
    const auto& players = session->Players();
    // Three opponents and the player, who sits at index 0; the loop over the opponents therefore
    // begins at 1.
    ASSERT_EQ(players.Count(), 4u);
    // The menu scene is still loaded behind the match, so its camera rig can be compared with the
    // match's starting position.
    const auto* rig = r.run.Scenes().GetSceneByName("MainMenu")->Find("CameraRig");
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(match->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>()
                  ->Value()
                  ->GameSessionDescription()
                  ->CameraPosition(),
              rig->GetComponent<QuorCamera::CameraData>()->CameraTransform().Position())
        << "the match camera starts where the menu's stood";
    EXPECT_EQ(players[0]->Superpower()->StaticData()->SuperpowerId(), 1) << "USA, by its name";
    EXPECT_EQ(players[0]->Superpower()->Superweapons(), usable);
    for (std::size_t i = 1; i < players.Count(); ++i) {
        const auto& superpower = *players[i]->Superpower();
        const std::string name = superpower.StaticData()->Name();
        const auto& weapons = superpower.Superweapons();
        ASSERT_EQ(weapons.size(), 2u) << name;
        EXPECT_NE(weapons[0], Rockets::WeaponType::None) << name;
        EXPECT_EQ(weapons[0], bindings.GetSuperweaponForSuperpower(name)) << name;
        // The first weapon is the opponent's own, the second one bound to another superpower. If
        // the pool holds X with one weapon and Y with another, opponent X must carry Y's as its
        // second. Just when the pool has nothing but the opponent's own binding may the second
        // repeat the first.
        bool fromThePool = false;
        bool ownOnly = true;
        for (const auto& binding : pool) {
            fromThePool = fromThePool || (binding.Superweapon == weapons[1] && binding.Superpower != name);
            ownOnly = ownOnly && binding.Superpower == name;
        }
        EXPECT_TRUE(fromThePool || (ownOnly && weapons[1] == weapons[0])) << name;
    }
}

TEST(HeadlessMatch, OpponentsOutsideTheMenusLimitsAndUnknownSuperpowersAreRefusedAndNoMatchStarts) {
    StartedGame r;
    ASSERT_TRUE(r.UntilMenu()) << r.run.FailureMessage();
    // Kept to show at the end that the refused starts left the menu with the same configuration
    // object.
    const auto config = r.Menu()->Resolve<ConfigStorage>()->Value();
    // A first run unlocks three superpowers: the menu offers 1 to 3 + 2 opponents.
    ASSERT_EQ(r.Menu()->Resolve<Achievements::IUnlocksMonitor>()->UnlockedSuperpowersCount(), 3);
    struct Case {
        std::optional<std::string> superpower;
        int opponents;
        std::string refusal;
    };
    // Twenty and zero lie on either side of the allowed 1 to 5; the third case has a valid count,
    // so its refusal comes from the name.
    const Case cases[] = {
        {std::nullopt, 20, "A match cannot have 20 opponents: the menu allows 1 to 5"},
        {std::nullopt, 0, "A match cannot have 0 opponents: the menu allows 1 to 5"},
        {"Atlantis", 3, "There is no superpower Atlantis in the catalogue"},
    };
    for (const auto& c : cases) {
        const HeadlessMatch headless{HeadlessMatch::Kind::New, 11u, c.superpower, c.opponents};
        const auto refused = headless.Start(r.run.Scenes());
        ASSERT_TRUE(refused.has_value()) << c.refusal;
        // Compared by its beginning, because a refusal may go on after the expected text, as the
        // list of superpowers checked below does.
        EXPECT_EQ(refused->substr(0, c.refusal.size()), c.refusal) << *refused;
    }
    const HeadlessMatch unknown{HeadlessMatch::Kind::New, 11u, "99", 3};
    // If the start were not refused, the empty text would make the searches below fail with a
    // message instead of throwing.
    const auto listed = unknown.Start(r.run.Scenes()).value_or("");
    EXPECT_NE(listed.find("1 USA"), std::string::npos) << listed;
    EXPECT_NE(listed.find("3 WesternEurope"), std::string::npos) << listed;
    // Half a simulated second, giving a wrongly started match time to load its scene before the
    // check that there is none.
    for (int frame = 0; frame < 30; ++frame) {
        r.run.Step();
    }
    EXPECT_EQ(r.Match(), nullptr) << "no match started";
    EXPECT_EQ(r.Menu()->Resolve<ConfigStorage>()->Value(), config);
}

}  // namespace
}  // namespace Quorvel::Testing
