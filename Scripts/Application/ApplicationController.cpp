/*
 * Opens the main menu and moves from it into a match. Initialize sets the menu's frame rate and
 * its callback records either that the menu opened or why it did not. StartGame hands a coroutine
 * the services it needs; that coroutine hides the interface, fades the music, fills the session
 * and asks for the scene switch. Both delayed paths test a liveness watch before they go on, since
 * the controller may be gone by then.
 */
#include "Application/ApplicationController.h"

#include "Game/Session/GameSessionDescription.h"
#include "async-loading/ResultExtensions.h"
#include "engine/Frame/Routine.h"
#include "logging/QuorLog.h"

namespace Quorvel::Application {

using Game::Session::GameSessionDescription;
using Utilities::Logging::QuorLog;

namespace {

// The parameters are taken by value, so the coroutine frame shares ownership of the services
// across the wait and does not reach through the controller.
Engine::Routine StartGameRoutine(Quor::Reactive::LivenessWatch alive,
                                 std::shared_ptr<UiSystem::IUiVisibilityManager> ui,
                                 std::shared_ptr<Audio::IMenuMusicFader> music,
                                 std::shared_ptr<Game::Session::ISession> session,
                                 std::shared_ptr<SceneSystem::IAppSceneManager> scenes,
                                 std::shared_ptr<const Game::Config::IGameSessionConfig> config) {
    if (ui) {
        ui->HideAll();
    }
    if (music) {
        music->FadeOutMenuMusic(ApplicationController::MUSIC_FADE_TIME);
    }
    // The 0.2 second wait happens even when there is no music to fade.
    co_yield Engine::WaitForSeconds{ApplicationController::MUSIC_FADE_TIME};
    if (!alive.Alive()) {
        co_return;
    }
    // The configuration is read only now, after the fade, so the match gets what it holds at this
    // moment. The session is filled before the switch is asked for.
    session->SetGameSessionDescription(std::make_shared<GameSessionDescription>(
        config->SelectedSuperpower(), config->HardcoreMode(), config->BotsSetup().Items(), config->GameSave(),
        config->BonusResearch().Items(), config->SelectedSuperweapons().Items(), config->CameraPosition()));
    // Not awaited: a refused switch is logged by the scene loader.
    scenes->SwitchMainMenuToGame();
}

}  // namespace

ApplicationController::ApplicationController(
    Quor::MVRP::Model::IModelFactory<Game::Session::ISession>& sessionFactory,
    std::shared_ptr<UiSystem::IUiVisibilityManager> uiVisibility,
    std::shared_ptr<SceneSystem::IAppSceneManager> sceneManager,
    std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> coroutineDispatcher,
    std::shared_ptr<Audio::IMenuMusicFader> musicController, std::shared_ptr<Engine::Application> application)
    : session_(sessionFactory.Create()),
      uiVisibility_(std::move(uiVisibility)),
      sceneManager_(std::move(sceneManager)),
      coroutineDispatcher_(std::move(coroutineDispatcher)),
      musicController_(std::move(musicController)),
      application_(std::move(application)) {}

void ApplicationController::Initialize() {
    application_->SetTargetFrameRate(MENU_FRAME_RATE);
    // `this` is captured as a plain pointer, so the watch has to be tested before any member is
    // touched.
    sceneManager_->InitializeMenu().Then([this, alive = alive_.Watch()](const AsyncLoading::Result& result) {
        if (!alive.Alive()) {
            return;
        }
        if (result.Status() == AsyncLoading::Status::Error) {
            // The menu stays closed; whoever runs the application decides how to end.
            menuFailure_ = result.ExceptionText();
            AsyncLoading::ResultExtensions::HandleError(result, "Failed to open the main menu");
            return;
        }
        menuOpen_ = true;
    });
}

void ApplicationController::StartGame(std::shared_ptr<const Game::Config::IGameSessionConfig> config) {
    if (!config) {
        QuorLog::Error("A match was started without a configuration");
        return;
    }
    // Set before the coroutine is handed over, so HasStartedGame already answers true during the
    // fade; nothing sets it back.
    startedGame_ = true;
    coroutineDispatcher_->Run(StartGameRoutine(alive_.Watch(), uiVisibility_, musicController_, session_,
                                               sceneManager_, std::move(config)));
}

}  // namespace Quorvel::Application
