#include "SceneSystem/AppSceneManager.h"

#include <exception>
#include <stdexcept>

#include "SceneSystem/Scenes.h"
#include "engine-utilities/FPSLimiter.h"
#include "engine/Application/Application.h"
#include "engine/Scene/SceneManager.h"
#include "time/Utilities/RuntimeMainThreadDispatcher.h"

namespace Quorvel::SceneSystem {

using AsyncLoading::Result;
using Utilities::FPSLimiter;

namespace {

const std::string MainMenu(Scenes::MAIN_MENU);
const std::string Game(Scenes::GAME);
const std::string CrossPromo(Scenes::CROSS_PROMO);
const std::string Environment(Scenes::ENVIRONMENT);
const std::string Splash(Scenes::SPLASH);

}  // namespace

AppSceneManager::AppSceneManager(std::shared_ptr<ISceneLoader> sceneLoader,
                                 std::shared_ptr<ISceneEventsReceiver> sceneEventsReceiver,
                                 std::shared_ptr<Utilities::RuntimeMainThreadDispatcher> mainThreadDispatcher,
                                 std::shared_ptr<Engine::SceneManager> engineScenes,
                                 std::shared_ptr<Engine::Application> application)
    : _sceneLoader(std::move(sceneLoader)),
      _sceneEventsReceiver(std::move(sceneEventsReceiver)),
      _mainThreadDispatcher(std::move(mainThreadDispatcher)),
      _engineScenes(std::move(engineScenes)),
      _application(std::move(application)) {
    if (!_sceneLoader || !_sceneEventsReceiver || !_mainThreadDispatcher || !_engineScenes || !_application) {
        throw std::invalid_argument("AppSceneManager needs every collaborator");
    }
}

IAppSceneManager::Task AppSceneManager::Done() {
    return Task::FromResult(Result::CreateOk());
}

void AppSceneManager::Await(const std::shared_ptr<SceneOperationStream>& stream,
                            const std::shared_ptr<TaskSource>& task, std::function<void()> next) {
    auto alive = _alive.Watch();
    auto completed = [alive, task, next = std::move(next)] {
        if (!alive.Alive()) {
            return;
        }
        try {
            next();
        } catch (...) {
            if (!task->IsDone()) {
                task->SetResult(Result(std::current_exception()));
            }
        }
    };
    auto failed = [task](std::exception_ptr failure) { task->SetResult(Result(std::move(failure))); };
    stream->Subscribe({nullptr, std::move(failed), std::move(completed)}).Release();
}

IAppSceneManager::Task AppSceneManager::InitializeMenu() {
    _currentScene = MainMenu;
    auto task = std::make_shared<TaskSource>();
    Await(_sceneLoader->LoadScene(MainMenu, true), task, [this, task] {
        Await(_sceneLoader->LoadScene(Environment, true), task, [this, task] {
            _mainMenuRoot.emplace(_engineScenes->GetSceneByName(MainMenu));
            // The first scene was loaded by the engine itself, not through the loader.
            if (_engineScenes->IsLoaded(Splash)) {
                _engineScenes->UnloadSceneAsync(Splash);
            }
            auto receiver = _sceneEventsReceiver;
            _mainThreadDispatcher->RunOnMainThread([receiver] { receiver->OnSceneLoaded(MainMenu); });
            task->SetResult(Result::CreateOk());
        });
    });
    return task->Operation();
}

IAppSceneManager::Task AppSceneManager::SwitchMainMenuToGame() {
    if (_currentScene == Game) {
        return Done();
    }
    auto task = std::make_shared<TaskSource>();
    Await(_sceneLoader->LoadScene(Game, true), task, [this, task] {
        if (_mainMenuRoot) {
            _mainMenuRoot->Disable();
        }
        _currentScene = Game;
        FPSLimiter::LimitToRefreshRate(*_application);
        Announce(MainMenu, Game);
        task->SetResult(Result::CreateOk());
    });
    return task->Operation();
}

IAppSceneManager::Task AppSceneManager::SwitchGameToMainMenu() {
    return SwitchToMainMenu(Game);
}

IAppSceneManager::Task AppSceneManager::SwitchCrossPromoToMainMenu() {
    return SwitchToMainMenu(CrossPromo);
}

IAppSceneManager::Task AppSceneManager::SwitchToMainMenu(const std::string& from) {
    if (_currentScene == MainMenu) {
        return Done();
    }
    if (_mainMenuRoot) {
        _mainMenuRoot->Enable();
    }
    auto task = std::make_shared<TaskSource>();
    Await(_sceneLoader->UnloadScene(from), task, [this, task, from] {
        _currentScene = MainMenu;
        LimitToMenuRate();
        Announce(from, MainMenu);
        task->SetResult(Result::CreateOk());
    });
    return task->Operation();
}

IAppSceneManager::Task AppSceneManager::SwitchGameToCrossPromo() {
    if (_currentScene == CrossPromo) {
        return Done();
    }
    auto task = std::make_shared<TaskSource>();
    Await(_sceneLoader->UnloadScene(Game), task, [this, task] {
        Await(_sceneLoader->LoadScene(CrossPromo, true), task, [this, task] {
            _currentScene = CrossPromo;
            LimitToMenuRate();
            Announce(Game, CrossPromo);
            task->SetResult(Result::CreateOk());
        });
    });
    return task->Operation();
}

IAppSceneManager::Task AppSceneManager::RestartGame() {
    if (_currentScene != Game) {
        return Done();
    }
    auto task = std::make_shared<TaskSource>();
    auto alive = _alive.Watch();
    SwitchGameToMainMenu().Then([this, alive, task](const Result& toMenu) {
        if (!alive.Alive()) {
            return;
        }
        if (toMenu.Status() != AsyncLoading::Status::Ok) {
            task->SetResult(toMenu);
            return;
        }
        SwitchMainMenuToGame().Then([task](const Result& toGame) { task->SetResult(toGame); });
    });
    return task->Operation();
}

void AppSceneManager::Announce(const std::string& unloaded, const std::string& loaded) {
    auto receiver = _sceneEventsReceiver;
    _mainThreadDispatcher->RunOnMainThread([receiver, unloaded] { receiver->OnSceneUnloaded(unloaded); });
    _mainThreadDispatcher->RunOnMainThread([receiver, loaded] { receiver->OnSceneLoaded(loaded); });
}

void AppSceneManager::LimitToMenuRate() {
    FPSLimiter::LimitTo(*_application, FPSLimiter::MENU_FPS_LIMIT);
}

}  // namespace Quorvel::SceneSystem
