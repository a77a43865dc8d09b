/*
 * Drives the whole application frame by frame to its main menu, then checks the menu window's
 * developer actions: injecting a saved match, unlocking the superpowers and resetting progress.
 * The fixture's SetUp brings the run to the menu and makes sure a MainMenuCheat exists, so the
 * tests need only call the window. What a call does shows up later, so a test steps the run before
 * reading the current window, the stored records or the files in the temporary folder. The run,
 * its containers and that folder are shared by the helpers and the tests, and a fresh fixture is
 * made for each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Achievements/IUnlocksMonitor.h"
#include "Application/ApplicationRun.h"
#include "CapturingLog.h"
#include "Development/MainMenuCheat.h"
#include "Game/Scene/GameDataSetup.h"
#include "Game/Scene/GameSceneScope.h"
#include "Game/WindowControllers/MenuSceneScope.h"
#include "PersistentData/IResetCheats.h"
#include "PersistentData/TutorialProgress.h"
#include "Superpowers/ISuperpowerData.h"
#include "Superpowers/ISuperpowersReader.h"
#include "TemporaryFolder.h"
#include "TestAssets.h"
#include "UiSystem/Framework/UiManager.h"
#include "UiSystem/MenuWindows/IMainMenuWindow.h"
#include "UntilMenu.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"

namespace Quorvel::Testing {
namespace {

using Development::MainMenuCheat;
using Game::WindowControllers::MenuSceneScope;
using Utilities::Logging::LogSeverity;

// The committed saved match of the shipped data.
std::string GoldenSavedMatch() {
    // Built from the assets folder's parent, so the working directory does not matter. A file that
    // cannot be opened, or that lacks the key, makes the JSON library throw, which fails the test
    // instead of handing on an empty match.
    std::ifstream file(AssetsFolder().parent_path() / "tests" / "apps" / "quorvel" / "golden" /
                       "GameSave.qv");
    return nlohmann::json::parse(file).at("Base64GameData").get<std::string>();
}

// The game at its main menu, with the menu's developer actions: those the developer build's menu
// installs, else (after seeing the default build's menu do nothing with them) a set made the same
// way over the menu's services.
class MainMenuCheatTest : public ::testing::Test {
protected:
    // A failed ASSERT here leaves SetUp at once and the test body is then not run, so the tests
    // may use manager, window and cheat without checking them.
    void SetUp() override {
        ASSERT_TRUE(StepUntilMenu(run));
        manager = run.RootContainer()->Resolve<UiSystem::UiManager>();
        // Gives the intro at most 60 frames to appear; if it does not, the lookup below finds
        // nothing and the assert reports it.
        for (int frame = 0; frame < 60 && Current() != "Intro"; ++frame) {
            run.Step();
        }
        auto* intro = Node("Intro", "Continue");
        ASSERT_NE(intro, nullptr);
        intro->GetComponent<Engine::UI::Button>()->OnPointerClick({});
        Steps(30);
        ASSERT_EQ(Current(), "MainMenu");
        auto menu = MenuSceneScope::Find(run.Scenes());
        ASSERT_NE(menu, nullptr);
        // Taken from the menu scene's own container, not the root one, so this window belongs to
        // the menu now open.
        window = menu->Resolve<UiSystem::MenuWindows::IMainMenuWindow>();
        cheat = menu->TryResolve<MainMenuCheat>();
        if (!cheat) {
            // The default build's menu: its window's developer actions do nothing.
            window->CheatGameSave(GoldenSavedMatch());
            window->UnlockAll();
            Steps(30);
            // Read before the replacement set is made: had either call above written something,
            // the tests could not tell the default menu's effect from that of the set made below.
            ASSERT_FALSE(menu->Resolve<MainMenuCheat::GameSaveAccess>()->Read().HasSavedMatch());
            ASSERT_TRUE(
                menu->Resolve<MainMenuCheat::ProgressionAccess>()->Read().SuperpowerPlayStats.empty());
            ASSERT_EQ(Current(), "MainMenu");
            cheat = std::make_shared<MainMenuCheat>(
                MainMenuCheat::Services{window, menu->Resolve<Superpowers::ISuperpowersReader>(),
                                        menu->Resolve<Development::Cheats::IResetProgressCheat>(),
                                        menu->Resolve<Development::Cheats::IResetTutorialCheat>(),
                                        menu->Resolve<MainMenuCheat::ProgressionAccess>(),
                                        menu->Resolve<MainMenuCheat::GameSaveAccess>()});
        }
    }

    // Gives an empty string while there is no manager or no open window, so the waiting loops can
    // compare the result in any frame.
    std::string Current() const {
        auto* current = manager ? manager->CurrentWindow() : nullptr;
        return current ? current->Id() : std::string();
    }
    // Needs the manager that SetUp resolves. The result is null if the window is not there, has no
    // object yet or has no child of that name.
    Engine::GameObject* Node(const std::string& screen, const std::string& name) const {
        auto found = manager->GetWindow(screen);
        return found && found->Object() ? found->Object()->FindChild(name) : nullptr;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            run.Step();
        }
    }
    // Can be asked in any frame, also before the game scene is loaded: a missing scene, object,
    // scope or container counts as not set up. Only a finished GameDataSetup gives true.
    bool MatchSetUp() {
        auto scene = run.Scenes().GetSceneByName("GameScene");
        auto* object = scene ? scene->Find("GameScene") : nullptr;
        auto* scope = object ? object->GetComponent<Game::GameSceneScope>() : nullptr;
        auto match = scope ? scope->Container() : nullptr;
        return match && match->Resolve<Game::GameDataSetup>()->IsFinished();
    }

    // Declared before the run, which takes its path, and so destroyed after it: the folder
    // outlasts the application that keeps its files there. The pointers declared after the run are
    // released before it ends.
    TemporaryFolder folder;
    Application::ApplicationRun run{
        folder.Path(), AssetsFolder(), 1.0f / 60.0f,
        [](std::weak_ptr<Engine::SceneManager> scenes, std::filesystem::path assets) {
            return Game::GameSceneScope::Builder(std::move(scenes), std::move(assets));
        },
        MenuSceneScope::Builder};
    std::shared_ptr<UiSystem::UiManager> manager;
    std::shared_ptr<UiSystem::MenuWindows::IMainMenuWindow> window;
    std::shared_ptr<MainMenuCheat> cheat;
};

TEST_F(MainMenuCheatTest, AnUnreadableInjectedMatchIsRefusedAndTheMenuStandsAgain) {
    const std::string golden = GoldenSavedMatch();
    std::string garbled = golden;
    // Changes every seventh character from index 40 on (40, 47, 54 and so on). The text keeps its
    // length, and a character that is already 'A' becomes 'z', so each one touched really differs.
    for (std::size_t i = 40; i < garbled.size(); i += 7) {
        garbled[i] = garbled[i] == 'A' ? 'z' : 'A';
    }
    struct Case {
        const char* name;
        std::string text;
    };
    // The cut length is rounded down to a multiple of four, the size of a Base64 group: 1000
    // characters give 333, then 83 groups, then 332. The truncated text thus ends on a whole
    // group, and what is refused is the incomplete match rather than a broken last group.
    for (const Case& c :
         {Case{"not Base64", "%% not a saved match %%"},
          Case{"truncated", golden.substr(0, golden.size() / 3 / 4 * 4)}, Case{"garbled", garbled}}) {
        SCOPED_TRACE(c.name);
        // A new log for each case, so that an error from an earlier case cannot satisfy this one.
        CapturingLog log;
        window->CheatGameSave(c.text);
        for (int frame = 0; frame < 900; ++frame) {
            run.Step();
            // The old menu may still be open in the first frames after the call, so the window's
            // name alone would end the wait too early. The logged error shows that the match was
            // tried; the other two conditions show that a menu is open again.
            if (!log.Messages(LogSeverity::Error).empty() && Current() == "MainMenu" &&
                MenuSceneScope::Find(run.Scenes())) {
                break;
            }
        }
        const auto errors = log.Messages(LogSeverity::Error);
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
            return e.starts_with(
                "The saved match could not be read; it is kept aside and the main menu opens");
        })) << "the refusal is logged";
        EXPECT_EQ(Current(), "MainMenu");
        EXPECT_FALSE(MatchSetUp());
        EXPECT_FALSE(Node("MainMenu", "Continue")->ActiveSelf()) << "nothing left to continue";
        EXPECT_TRUE(Node("MainMenu", "SaveNotice")->ActiveSelf());
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / "GameSave.qv.corrupt"));
        // The menu of the next round is a new one, with its own developer actions.
        auto menu = MenuSceneScope::Find(run.Scenes());
        ASSERT_NE(menu, nullptr);
        if (auto fresh = menu->TryResolve<MainMenuCheat>()) {
            cheat = fresh;
        }
    }
}

TEST_F(MainMenuCheatTest, AGoodInjectedMatchContinues) {
    window->CheatGameSave(GoldenSavedMatch());
    bool setUp = false;
    // Stops at the first frame in which the set-up is finished; 900 frames without that leave
    // setUp false and fail the test.
    for (int frame = 0; frame < 900 && !setUp; ++frame) {
        run.Step();
        setUp = MatchSetUp();
    }
    EXPECT_TRUE(setUp);
}

TEST_F(MainMenuCheatTest, UnlockAllUnlocksEverySuperpowerAndResetTakesItBack) {
    auto unlocks = run.RootContainer()->Resolve<Achievements::IUnlocksMonitor>();
    auto catalogue = run.RootContainer()->Resolve<Superpowers::ISuperpowersReader>();
    auto progression = run.RootContainer()->Resolve<MainMenuCheat::ProgressionAccess>();
    auto tutorial =
        run.RootContainer()
            ->Resolve<Quorvel::PersistentData::IPersistentDataAccess<Tutorial::TutorialProgress>>();
    const auto& powers = catalogue->AvailableSuperpowers();
    // With more than two superpowers the first and the last are different ones, so the checks of
    // front and back below look at separate entries.
    ASSERT_GT(powers.size(), 2u);
    const auto last = powers.back()->Name();
    ASSERT_FALSE(unlocks->IsSuperpowerUnlocked(last)) << "a first run has it locked";
    auto record = progression->Read();
    // A marker in a field that unlocking has no business with: it must still be 7 after UnlockAll
    // and 0 after the reset.
    record.GamesPlayed = 7;
    progression->Write(record);

    window->UnlockAll();
    Steps(5);
    for (const auto& power : powers) {
        // Unlocked by other records than plays and conquests: matches played, the newsletter.
        if (power->Name() != "Iran" && power->Name() != "Australia") {
            EXPECT_TRUE(unlocks->IsSuperpowerUnlocked(power->Name())) << power->Name();
        }
    }
    record = progression->Read();
    // One entry per superpower, in the catalogue's order: the first entry is checked whole against
    // the first superpower, and the last conquest against the last.
    ASSERT_EQ(record.SuperpowerPlayStats.size(), powers.size());
    EXPECT_EQ(record.SuperpowerPlayStats.front(),
              (Game::PersistentData::SuperpowerPlayStats{powers.front()->Name(), 5, 5, true}));
    EXPECT_EQ(record.ConqueringAchievementsUnlocked.back(), last);
    EXPECT_EQ(record.GamesPlayed, 7) << "every other field stays";

    // Stores one passed step first; otherwise the empty list expected after the reset would prove
    // nothing.
    tutorial->Write(Tutorial::TutorialProgress({Tutorial::TutorialStepId::Load}));
    Steps(5);
    window->ResetProgress();
    Steps(5);
    record = progression->Read();
    EXPECT_TRUE(record.SuperpowerPlayStats.empty());
    EXPECT_TRUE(record.ConqueringAchievementsUnlocked.empty());
    EXPECT_EQ(record.GamesPlayed, 0);
    // The reset leaves the text "NONE" here, not an empty optional.
    EXPECT_EQ(record.Faction, std::optional<std::string>("NONE"));
    EXPECT_TRUE(tutorial->Read().PassedSteps.empty());
}

}  // namespace
}  // namespace Quorvel::Testing
