#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Application/IApplicationController.h"
#include "Audio/IMenuMusicFader.h"
#include "Game/Session/ISession.h"
#include "SceneSystem/IAppSceneManager.h"
#include "UiSystem/IUiVisibilityManager.h"
#include "async-loading/ILateInitializable.h"
#include "engine/Application/Application.h"
#include "mvrp/Model/ModelFactory.h"
#include "reactive/Liveness.h"
#include "time/Coroutines/ICoroutineDispatcher.h"

namespace Quorvel::Application {

// Opens the main menu once start-up has finished and starts a match when the menu asks.
// Creating it creates the application session model, kept for the whole run.
class ApplicationController final : public IApplicationController, public AsyncLoading::ILateInitializable {
public:
    static constexpr float MUSIC_FADE_TIME = 0.2f;
    static constexpr int MENU_FRAME_RATE = 60;

    // The interface visibility and the menu music may be absent (a build without them).
    ApplicationController(
        Quor::MVRP::Model::IModelFactory<Game::Session::ISession>& sessionFactory,
        std::shared_ptr<UiSystem::IUiVisibilityManager> uiVisibility,
        std::shared_ptr<SceneSystem::IAppSceneManager> sceneManager,
        std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> coroutineDispatcher,
        std::shared_ptr<Audio::IMenuMusicFader> musicController,
        std::shared_ptr<Engine::Application> application);

    // Limits the frame rate to 60 and opens the menu; returns before the scenes are loaded.
    void Initialize() override;
    void StartGame(std::shared_ptr<const Game::Config::IGameSessionConfig> config) override;

    const std::shared_ptr<Game::Session::ISession>& Session() const { return session_; }
    // True once the main menu is up.
    bool IsMenuOpen() const { return menuOpen_; }
    // Whether a match was asked for in this run (the menu's first window then stays shut).
    bool HasStartedGame() const { return startedGame_; }
    // Why the main menu could not be opened, once that is known.
    const std::optional<std::string>& MenuFailure() const { return menuFailure_; }

private:
    std::shared_ptr<Game::Session::ISession> session_;
    std::shared_ptr<UiSystem::IUiVisibilityManager> uiVisibility_;
    std::shared_ptr<SceneSystem::IAppSceneManager> sceneManager_;
    std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> coroutineDispatcher_;
    std::shared_ptr<Audio::IMenuMusicFader> musicController_;
    std::shared_ptr<Engine::Application> application_;
    bool menuOpen_ = false;
    bool startedGame_ = false;
    std::optional<std::string> menuFailure_;
    Quor::Reactive::LivenessToken alive_;

public:
    ApplicationController(const ApplicationController&) = delete;
    ApplicationController& operator=(const ApplicationController&) = delete;
};

}  // namespace Quorvel::Application
