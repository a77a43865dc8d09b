/*
 * Drives an ApplicationController against hand-written fakes and checks what it asks of them and
 * in which order. The scene, UI and music fakes append to one shared Trail, so calls to the three
 * collaborators can be compared as a single list. The session factory comes from a real container,
 * and the frame loop and dispatcher are real as well, so a test makes time pass by stepping the
 * frames. Opening the menu waits on an operation that the test itself completes or fails.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Application/ApplicationController.h"
#include "CapturingLog.h"
#include "Game/Config/GameSessionConfigModel.h"
#include "Game/Session/SessionModel.h"
#include "SceneSystem/SceneOperationException.h"
#include "di/Container.h"
#include "time/Coroutines/CoroutineDispatcher.h"

namespace {

using namespace Quorvel;
using AsyncLoading::AsyncOperation;
using AsyncLoading::AsyncOperationSource;
using AsyncLoading::Result;
using ::testing::ElementsAre;

// The fakes hold this by reference, so it has to outlive them; the fixture declares it first,
// which means it is destroyed last.
struct Trail {
    std::vector<std::string> calls;
};

struct FakeScenes final : SceneSystem::IAppSceneManager {
    Trail& trail;
    // Stays pending until a test calls SetResult, so the controller can be examined between asking
    // for the menu and getting it.
    AsyncOperationSource<Result> menu;
    explicit FakeScenes(Trail& t) : trail(t) {}
    // Hands back an operation that has already succeeded, so scene switches are over at once and
    // only InitializeMenu can be held pending.
    Task Record(const char* name) {
        trail.calls.push_back(name);
        return AsyncOperation<Result>::FromResult(Result::CreateOk());
    }
    Task InitializeMenu() override {
        trail.calls.push_back("InitializeMenu");
        return menu.Operation();
    }
    Task SwitchGameToMainMenu() override { return Record("SwitchGameToMainMenu"); }
    Task SwitchGameToCrossPromo() override { return Record("SwitchGameToCrossPromo"); }
    Task SwitchMainMenuToGame() override { return Record("SwitchMainMenuToGame"); }
    Task SwitchCrossPromoToMainMenu() override { return Record("SwitchCrossPromoToMainMenu"); }
    Task RestartGame() override { return Record("RestartGame"); }
};

struct FakeUi final : UiSystem::IUiVisibilityManager {
    Trail& trail;
    explicit FakeUi(Trail& t) : trail(t) {}
    void HideAll() override { trail.calls.push_back("HideAll"); }
    void ShowUi(const std::string& id) override { trail.calls.push_back("ShowUi " + id); }
    void HideUi(const std::string& id) override { trail.calls.push_back("HideUi " + id); }
};

struct FakeMusic final : Audio::IMenuMusicFader {
    Trail& trail;
    explicit FakeMusic(Trail& t) : trail(t) {}
    void FadeOutMenuMusic(float time) override {
        // std::to_string writes six decimals: 0.2f becomes "0.200000", of which the first three
        // characters leave "0.2". The rest is cut, not rounded.
        trail.calls.push_back("Fade " + std::to_string(time).substr(0, 3));
    }
};

struct ControllerFixture : ::testing::Test {
    Trail trail;
    std::shared_ptr<Quor::DI::Container> root = Quor::DI::Container::CreateRoot("Test");
    // Application and dispatcher are both built from this loop, so it must stay declared before
    // them; one Step then moves time for everything under test.
    std::shared_ptr<Engine::FrameLoop> frames = std::make_shared<Engine::FrameLoop>();
    std::shared_ptr<Engine::Application> application = std::make_shared<Engine::Application>(frames);
    std::shared_ptr<Quor::QuorTime::Coroutines::CoroutineDispatcher> dispatcher =
        std::make_shared<Quor::QuorTime::Coroutines::CoroutineDispatcher>(frames);
    std::shared_ptr<FakeScenes> scenes = std::make_shared<FakeScenes>(trail);
    std::unique_ptr<Application::ApplicationController> controller;

    void SetUp() override {
        root->Install(Game::Session::Generated::SessionInstallerBase{});
        root->Start();
        controller = std::make_unique<Application::ApplicationController>(
            *root->Resolve<Quor::MVRP::Model::IModelFactory<Game::Session::ISession>>(),
            std::make_shared<FakeUi>(trail), scenes, dispatcher, std::make_shared<FakeMusic>(trail),
            application);
    }
};

TEST_F(ControllerFixture, CreatesTheSessionAndOpensTheMenuAtSixtyFramesASecond) {
    ASSERT_NE(controller->Session(), nullptr);
    // Initialize has not run yet, so the one session in the storage is the constructor's work.
    EXPECT_EQ(root->Resolve<Game::Session::Generated::SessionStorage>()->Entities().size(), 1u);
    controller->Initialize();
    EXPECT_EQ(application->TargetFrameRate(), 60);
    EXPECT_FALSE(controller->IsMenuOpen()) << "returns before the scenes are loaded";
    // No frame is stepped after this line: completing the operation is enough for the controller
    // to mark the menu as open.
    scenes->menu.SetResult(Result::CreateOk());
    EXPECT_TRUE(controller->IsMenuOpen());
}

TEST_F(ControllerFixture, AMenuThatCannotOpenIsLoggedAndReported) {
    Testing::CapturingLog log;
    controller->Initialize();
    // The operation completes with a Result that carries an exception, so the failure reaches the
    // controller as a value.
    scenes->menu.SetResult(Result(
        std::make_exception_ptr(SceneSystem::SceneOperationException("Scene MainMenu is already loaded"))));
    EXPECT_FALSE(controller->IsMenuOpen());
    ASSERT_TRUE(controller->MenuFailure().has_value());
    EXPECT_THAT(*controller->MenuFailure(), ::testing::HasSubstr("Scene MainMenu is already loaded"));
    EXPECT_TRUE(log.Contains("Failed to open the main menu"));
}

TEST_F(ControllerFixture, StartingAMatchHidesTheMenuFadesAndSwitchesWithTheConfigurationAsItWasAfterTheFade) {
    auto config = std::make_shared<Game::Config::GameSessionConfigModel>(
        0, 3, std::vector<Rockets::WeaponType>{Rockets::WeaponType::Tsar, Rockets::WeaponType::IronDome},
        std::vector<int>{0, 1}, Game::Config::GameSessionConfigModel::Services{});
    config->SetSelectedSuperpower(5);
    config->SetHardcoreMode(true);
    config->SetBotsSetup({Game::Session::RemotePlayerSetup(2, Rockets::WeaponType::Tsar,
                                                           Rockets::WeaponType::Trident, 11, 12)});
    controller->StartGame(config);
    // The menu disposes its configuration right after handing it over.
    config->Dispose();
    EXPECT_THAT(trail.calls, ElementsAre("HideAll", "Fade 0.2"));
    // The session still has no description here: it is stored only after the fade, although the
    // caller's configuration is already disposed.
    EXPECT_EQ(controller->Session()->GameSessionDescription(), nullptr);

    // 0.1 s is short of the 0.2 s fade, so the trail must not grow; the next step brings the total
    // to 0.25 s and the switch follows.
    frames->Step(0.1f);
    EXPECT_EQ(trail.calls.size(), 2u);
    frames->Step(0.15f);
    EXPECT_THAT(trail.calls, ElementsAre("HideAll", "Fade 0.2", "SwitchMainMenuToGame"));
    const auto& stored = controller->Session()->GameSessionDescription();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->SelectedSuperpower(), 5);
    EXPECT_TRUE(stored->HardcoreMode());
    EXPECT_THAT(stored->SelectedSuperweapons(),
                ElementsAre(Rockets::WeaponType::Tsar, Rockets::WeaponType::IronDome));
    EXPECT_THAT(stored->BonusResearch(), ElementsAre(0, 1));
    ASSERT_EQ(stored->BotsSetup().size(), 1u);
    EXPECT_EQ(stored->BotsSetup()[0].StrategyRoll, 12);

    config->SetSelectedSuperpower(7);
    EXPECT_EQ(stored->SelectedSuperpower(), 5) << "the description is a copy of the menu's configuration";
}

}  // namespace
