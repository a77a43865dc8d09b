/*
 * Opens the two ending windows through the user interface's own manager and container, over the
 * shipped screens, and checks their texts, buttons and commands. EndingScreens binds the frame
 * loop, input and loops of a test scene, installs and starts the container, then resolves the
 * manager and both windows. Commands and the close notification append to one list, so a single
 * comparison checks which calls came and in what order. Frames are stepped by hand, so a test
 * decides how far an opening or a text reveal has got.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CapturingLog.h"
#include "ColorPalette/ColorPalettePreset.h"
#include "TestAssets.h"
#include "UITools/CommandSelectable.h"
#include "UITools/TextReveal.h"
#include "UiImplementation/UiInstaller.h"
#include "UiImplementation/Windows/GameEndingWindow.h"
#include "UiSystem/Framework/UiManager.h"
#include "UiSystem/HiddenMessage.h"
#include "UiTestScene.h"
#include "di/Container.h"
#include "engine/Input/Input.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "mvrp/Command/Command.h"
#include "reactive/Subscription.h"

namespace {

using namespace Quorvel;
using Progression::GameResult;

// Holds the list by reference, so the list must outlive the command. Commands that share a list
// leave one ordered record between them.
struct Trail final : Quor::MVRP::Command::Command {
    Trail(std::vector<std::string>& calls, std::string name) : calls(calls), name(std::move(name)) {}
    void ExecuteImpl() override { calls.push_back(name); }
    std::vector<std::string>& calls;
    std::string name;
};

// The application's screens from the shipped templates, with the two ending windows.
struct EndingScreens {
    // The world's instances are bound before the installer, and the windows are resolved only once
    // the container has started. The installer gets the scene as a raw pointer, so `world` has to
    // live as long as the container does.
    EndingScreens() {
        std::ifstream in(Testing::AssetsFolder() / "Palette" / "ColorPalette.json");
        auto palette = std::make_shared<ColorPalette::ColorPalettePreset>(
            ColorPalette::ColorPalettePreset::FromAuthoredValues(nlohmann::json::parse(in)));
        container->Bind<Engine::FrameLoop>().FromInstance(world.frames);
        container->Bind<Engine::Input>().FromInstance(input);
        container->Bind<Quor::QuorTime::Update::UpdateManager>()
            .As<Quor::QuorTime::Update::ILoopManager>()
            .FromInstance(world.loop);
        container->Bind<Quor::QuorTime::Coroutines::CoroutineDispatcher>()
            .As<Quor::QuorTime::Coroutines::ICoroutineDispatcher>()
            .FromInstance(world.dispatcher);
        container->Install(
            UiImplementation::UiInstaller(Testing::AssetsFolder(), palette, world.scene.get()));
        container->Start();
        manager = container->Resolve<UiSystem::UiManager>();
        ending = container->Resolve<UiImplementation::GameEndingWindow>();
        trueEnding = container->Resolve<UiImplementation::TrueEndingWindow>();
    }
    // A destructor's body runs before its members are destroyed, so the container is disposed
    // while the world, the input and `calls` still exist.
    ~EndingScreens() { container->Dispose(); }
    // The default of 40 steps of 0.05 passes 2 seconds of frame time without any real waiting.
    void Settle(int frames = 40) {
        for (int i = 0; i < frames; ++i) {
            world.frames->Step(0.05f);
        }
    }
    // Records the ending window's restarts, exits and closes in `calls`, in order.
    void TraceEnding() {
        ending->SetRestartCommand(std::make_shared<Trail>(calls, "restart"));
        ending->SetExitCommand(std::make_shared<Trail>(calls, "exit"));
        // The subscription is kept in the last member, which is destroyed first, so the list it
        // writes to is still there whenever the callback can run.
        closing =
            ending->NotifyClose().Subscribe([this](UiSystem::IUiController&) { calls.push_back("close"); });
    }
    void Open(GameResult result, bool hardcore) {
        manager->OpenWindow("Ending", std::make_shared<Game::Ending::GameEndingProperties>(
                                          Progression::MatchResult{result, "USA", hardcore, 2}));
        Settle();
    }

    Testing::UiTestScene world;
    std::shared_ptr<Engine::Input> input = std::make_shared<Engine::Input>(*world.frames);
    std::shared_ptr<Quor::DI::Container> container = Quor::DI::Container::CreateRoot("Ui");
    std::shared_ptr<UiSystem::UiManager> manager;
    std::shared_ptr<UiImplementation::GameEndingWindow> ending;
    std::shared_ptr<UiImplementation::TrueEndingWindow> trueEnding;
    std::vector<std::string> calls;
    Quor::Reactive::Subscription closing;
};

TEST(GameEndingWindow, ShowsTheResultTheBadgeAndTheFiguresItIsGivenAndRaisesItsEnterOnce) {
    // Declared before the fixture, so errors logged while the screens are being built are captured
    // as well.
    Testing::CapturingLog log;
    EndingScreens ui;
    ASSERT_NE(ui.manager->GetWindow("Ending"), nullptr);
    int entered = 0;
    auto subscription = ui.ending->Entered().Subscribe([&] { ++entered; });
    const auto& parts = ui.ending->Widgets();
    // Two results by two difficulties make four openings, each closed and settled before the next;
    // the count of 4 below fails if an opening raises the event twice or not at all.
    for (const bool hardcore : {false, true}) {
        for (const auto result : {GameResult::Win, GameResult::Lose}) {
            ui.Open(result, hardcore);
            EXPECT_EQ(parts.ResultText->GetText(), result == GameResult::Win ? "VICTORY" : "DEFEAT");
            EXPECT_EQ(parts.HardcoreBadge.lock()->ActiveSelf(), hardcore);
            ui.manager->CloseWindow("Ending");
            ui.Settle();
        }
    }
    EXPECT_EQ(entered, 4);

    // Each pair carries the figure to print and the share for its bar: megatons of {45, 0.01} must
    // fill the bar to 0.01, and casualties of {12, 0.5} must print "12".
    UiSystem::EndingStatistics statistics;
    statistics.NationsDestroyed = {3, 0.02f};
    statistics.Casualties = {12, 0.5f};
    statistics.Megatons = {45, 0.01f};
    statistics.TimePlayed = "01:01:01";
    statistics.UnlockPercentage = 12;
    statistics.SuperpowerTerm = "Tabellenblatt1/Russia";
    statistics.EnemyCount = 2;
    ui.ending->ShowStatistics(statistics);
    EXPECT_EQ(parts.NationsDestroyed.Text->GetText(), "3");
    EXPECT_FLOAT_EQ(parts.MegatonsUsed.FillImage->FillAmount(), 0.01f);
    EXPECT_EQ(parts.Casualties.Text->GetText(), "12");
    EXPECT_EQ(parts.TimePlayedText->GetText(), "01:01:01");
    EXPECT_EQ(parts.UnlockText->GetText(), "12% of the achievements unlocked");
    EXPECT_EQ(parts.Superpower->GetText(), "Russia");
    EXPECT_EQ(parts.EnemyCount->GetText(), "2");

    ui.ending->HiddenMessage()->ShowLetterUnlocked(1);
    const auto* message = ui.ending->Object()->FindChild("Menu")->FindChild("MessageText");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetComponent<Engine::UI::Label>()->GetText(), UiSystem::HiddenMessage::Text(1));
    for (const auto& message : log.Messages(Utilities::Logging::LogSeverity::Error)) {
        // This fixture binds no options or display for the options window.
        if (message.find("template Options") == std::string::npos) {
            ADD_FAILURE() << message;
        }
    }
}

// No advert can be shown in this build: the button offering one takes no click and looks it,
// until a command that can show one arrives.
TEST(GameEndingWindow, TheAdvertButtonIsDisabledUntilACommandCanShowAnAdvert) {
    EndingScreens ui;
    const auto advert = ui.ending->Widgets().WatchAdsButton.lock();
    ASSERT_TRUE(advert);
    ASSERT_NE(advert->Selectable(), nullptr);
    EXPECT_FALSE(advert->Selectable()->Interactable());
    // The window is never opened here: handing over the command is enough to free the button.
    ui.ending->SetWatchAdsCommand(std::make_shared<Trail>(ui.calls, "advert"));
    EXPECT_TRUE(advert->Selectable()->Interactable());
}

// No frame is stepped between the calls and the comparison, so the close is raised within the call
// itself, ahead of the restart. A single "close" in the list shows that the exit adds none.
TEST(GameEndingWindow, RestartClosesTheWindowBeforeRestartingAndExitOnlyExits) {
    EndingScreens ui;
    ui.TraceEnding();
    ui.Open(GameResult::Lose, false);
    ui.ending->Invoke("Restart", {});
    ui.ending->Invoke("Exit", {});
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"close", "restart", "exit"}));
}

// Past its own operations the window offers the window operations; a name it has neither of
// (the true ending's "Back") is refused and runs nothing.
TEST(GameEndingWindow, AnOperationOfAnotherWindowIsRefusedAndTheWindowOperationsStillServe) {
    EndingScreens ui;
    ui.TraceEnding();
    ui.Open(GameResult::Win, false);
    // The return value tells a refused name from one that was served; the empty list then shows
    // that the refusal had no side effect.
    EXPECT_FALSE(ui.ending->Invoke("Back", {}));
    EXPECT_TRUE(ui.calls.empty());
    EXPECT_TRUE(ui.ending->Invoke("Close", {}));
    EXPECT_EQ(ui.calls, std::vector<std::string>{"close"});
}

TEST(TrueEndingWindow, AClickForcesTheRevealOnceAndTheBackButtonShowsWhenTheTextIsRevealed) {
    EndingScreens ui;
    std::vector<std::string> calls;
    ui.trueEnding->SetExitCommand(std::make_shared<Trail>(calls, "exit"));
    ui.manager->OpenWindow("TrueEnding", nullptr);
    // Only 20 steps, 1 second, so that the text is still being revealed when the checks begin.
    ui.Settle(20);
    // Held across both openings, so the second half of the test looks at the same button object
    // and sees whether reopening hides it again.
    const auto back = ui.trueEnding->Widgets().BackButton.lock();
    ASSERT_TRUE(ui.trueEnding->Widgets().Text->Revealing());
    EXPECT_FALSE(back->ActiveSelf()) << "hidden while the text is revealed";
    int finished = 0;
    auto counting = ui.trueEnding->Widgets().Text->Finished().Subscribe([&] { ++finished; });
    // Asked for twice in a row: the second request must not raise the finish again, so the counter
    // stays at 1.
    ui.trueEnding->Invoke("ForceFinish", {});
    ui.trueEnding->Invoke("ForceFinish", {});
    EXPECT_EQ(finished, 1) << "forced once";
    EXPECT_EQ(ui.trueEnding->AnimationSpeed(), UiImplementation::TrueEndingWindow::INSTANT_ANIMATION_SPEED);
    EXPECT_TRUE(back->ActiveSelf());
    ui.trueEnding->Invoke("Back", {});
    EXPECT_EQ(calls, std::vector<std::string>{"exit"});

    // Not forced: the back button waits for the reveal's own end.
    ui.Settle();
    ui.manager->OpenWindow("TrueEnding", nullptr);
    ui.Settle(20);
    EXPECT_FALSE(back->ActiveSelf());
    // Bounded at 4000 steps, 200 seconds of frame time, so a reveal that does not end fails the
    // check after the loop instead of hanging the test.
    for (int i = 0; i < 4000 && ui.trueEnding->Widgets().Text->Revealing(); ++i) {
        ui.world.frames->Step(0.05f);
    }
    EXPECT_TRUE(back->ActiveSelf());
    // The first showing was forced; the flag must not carry over to this one.
    EXPECT_FALSE(ui.trueEnding->IsForceFinished());
}

}  // namespace
