/*
 * Runs the whole application without a player, enters a new match and checks what its windows
 * show. MatchOnScreen steps the run to the menu, starts the match and waits for the game scene's
 * container, which it leaves in `match`, or null when the setup did not get that far. Both tests
 * therefore assert on `match` before they touch a window. Game time passes only by stepping the
 * run, so a click is followed by some frames before its effect is checked. The windows come from
 * the root container, the pause state from the match's own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Application/ApplicationRun.h"
#include "Game/Pause/IGameplayPause.h"
#include "Game/Scene/GameDataSetup.h"
#include "Game/Scene/GameSceneScope.h"
#include "Game/WindowControllers/HeadlessMatch.h"
#include "Game/WindowControllers/MenuSceneScope.h"
#include "TemporaryFolder.h"
#include "TestAssets.h"
#include "UiImplementation/Windows/GamePauseWindow.h"
#include "UiImplementation/Windows/GameWindow.h"
#include "UiImplementation/Windows/ResearchWindow.h"
#include "UiSystem/Framework/UiManager.h"
#include "UntilMenu.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"

namespace {

using namespace Quorvel;

// The game as it starts, with a match started as `--new-match` starts one, and its screens.
struct MatchOnScreen {
    MatchOnScreen() {
        if (!Testing::StepUntilMenu(run) ||
            Game::WindowControllers::HeadlessMatch{Game::WindowControllers::HeadlessMatch::Kind::New, 5u,
                                                   "WesternEurope", 1}
                .Start(run.Scenes())) {
            return;
        }
        // The scene, its scope and its data may each appear in a different frame, so all are
        // looked up again after every step. 600 frames of 1/60 s allow ten seconds of game time;
        // after that `match` stays null and the tests stop on it.
        for (int frame = 0; frame < 600 && !match; ++frame) {
            run.Step();
            auto scene = run.Scenes().GetSceneByName("GameScene");
            auto* object = scene ? scene->Find("GameScene") : nullptr;
            auto* scope = object ? object->GetComponent<Game::GameSceneScope>() : nullptr;
            if (scope && scope->Container() &&
                scope->Container()->Resolve<Game::GameDataSetup>()->IsFinished()) {
                match = scope->Container();
            }
        }
        Frames(60);
        ui = run.RootContainer()->Resolve<UiSystem::UiManager>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            run.Step();
        }
    }
    // Gives null when the screen has no such node or the node lacks the component.
    template <class T>
    T* Part(UiSystem::IUiController& screen, const std::string& node) {
        auto* object = screen.Object()->FindChild(node);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // Needs `ui`, which stays null when the constructor returned early, so `match` has to be
    // checked first.
    std::string Current() {
        auto* current = ui->CurrentWindow();
        return current ? current->Id() : "none";
    }

    // Declared before `run`, which takes its path: members are destroyed in reverse order, so the
    // run is gone before its folder.
    Testing::TemporaryFolder folder;
    Application::ApplicationRun run{
        folder.Path(), Testing::AssetsFolder(), 1.0f / 60.0f,
        [](std::weak_ptr<Engine::SceneManager> scenes, std::filesystem::path assets) {
            return Game::GameSceneScope::Builder(std::move(scenes), std::move(assets));
        },
        Game::WindowControllers::MenuSceneScope::Builder};
    std::shared_ptr<Quor::DI::Container> match;
    std::shared_ptr<UiSystem::UiManager> ui;
};

TEST(MatchScreens, AMatchShowsItsHudWhoseButtonsPauseAndResumeItAndItsResearchIsOnTheResearchWindow) {
    MatchOnScreen m;
    ASSERT_NE(m.match, nullptr) << m.run.FailureMessage();
    EXPECT_EQ(m.Current(), "Game");
    const auto game = m.run.RootContainer()->Resolve<UiImplementation::GameWindow>();
    const auto dravel = game->Widgets().Dravel.lock();
    ASSERT_NE(dravel, nullptr);
    ASSERT_NE(dravel->Ability(), nullptr) << "the local superpower's Dravel strike";
    EXPECT_EQ(dravel->Ability()->Owner(), 3);

    const auto pause =
        m.match->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Pause::IGameplayPause>>();
    m.Part<Engine::UI::Button>(*game, "Pause")->Click();
    // 30 frames are half a second of game time, left for the change of window before the current
    // one is read.
    m.Frames(30);
    EXPECT_TRUE(pause->Value()->IsPaused());
    EXPECT_EQ(m.Current(), "Pause");
    const auto pauseWindow = m.run.RootContainer()->Resolve<UiImplementation::GamePauseWindow>();
    EXPECT_EQ(m.Part<Engine::UI::Label>(*pauseWindow, "ClockText")->GetText(), "23:45")
        << "nothing destroyed yet";

    m.Part<Engine::UI::Button>(*pauseWindow, "Resume")->Click();
    m.Frames(30);
    EXPECT_FALSE(pause->Value()->IsPaused());
    EXPECT_EQ(m.Current(), "Game");

    const auto research = m.run.RootContainer()->Resolve<UiImplementation::ResearchWindow>();
    ASSERT_NE(research->Find(0), nullptr);
    EXPECT_EQ(research->Find(0)->Research(), "09_TN_0");
    EXPECT_EQ(research->Find(0)->CurrentStage(), UiImplementation::Stage::Completed)
        << "Western Europe starts with the first missile research";
}

// A label breaks its lines only where its text does: every text the research window's
// description shows, the hint before a research is chosen included, fits the label's width.
TEST(MatchScreens, EveryDescriptionOfTheResearchWindowFitsItsLabel) {
    MatchOnScreen m;
    ASSERT_NE(m.match, nullptr) << m.run.FailureMessage();
    const auto research = m.run.RootContainer()->Resolve<UiImplementation::ResearchWindow>();
    auto* label = m.Part<Engine::UI::Label>(*research, "ResearchDescription");
    ASSERT_NE(label, nullptr);
    const float width = label->GetGameObject().GetComponent<Engine::UI::RectTransform>()->Size().x;
    // A measured width of zero would pass every comparison below without testing any text.
    ASSERT_GT(label->PreferredWidth(), 0.0f) << "no font to measure the texts with";
    EXPECT_LE(label->PreferredWidth(), width) << label->GetText();
    ASSERT_FALSE(research->Buttons().empty());
    for (const auto& button : research->Buttons()) {
        // Selecting a research rewrites the one label, so the hint has to be measured before this
        // loop starts.
        research->SetResearchSelected(button.get());
        EXPECT_LE(label->PreferredWidth(), width) << button->Research() << ": " << label->GetText();
    }
}

}  // namespace
