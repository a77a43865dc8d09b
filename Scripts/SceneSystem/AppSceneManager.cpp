/*
 * Switches between the menu, game and promotion scenes as chains of asynchronous loads and
 * unloads, each reported through one task. A step continues when its stream completes; a failure
 * or an exception ends the task with a failed result. The current scene's name guards against
 * switching to where the app already is, and changes in the switches after their loading steps
 * succeed. The menu scene stays loaded throughout: its root is disabled and enabled instead.
 */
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

// These live as long as the program, so continuations can use them without capturing copies.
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
    : sceneLoader_(std::move(sceneLoader)),
      sceneEventsReceiver_(std::move(sceneEventsReceiver)),
      mainThreadDispatcher_(std::move(mainThreadDispatcher)),
      engineScenes_(std::move(engineScenes)),
      application_(std::move(application)) {
    if (!sceneLoader_ || !sceneEventsReceiver_ || !mainThreadDispatcher_ || !engineScenes_ || !application_) {
        throw std::invalid_argument("AppSceneManager needs every collaborator");
    }
}

IAppSceneManager::Task AppSceneManager::Done() {
    return Task::FromResult(Result::CreateOk());
}

// Runs next once the stream completes, or fails the task. The continuations passed in use the
// manager, so next is skipped when the manager is gone by then.
void AppSceneManager::Await(const std::shared_ptr<SceneOperationStream>& stream,
                            const std::shared_ptr<TaskSource>& task, std::function<void()> next) {
    auto alive = alive_.Watch();
    auto completed = [alive, task, next = std::move(next)] {
        if (!alive.Alive()) {
            return;
        }
        try {
            next();
        } catch (...) {
            // next may have set the result before it threw; a result already given is kept.
            if (!task->IsDone()) {
                task->SetResult(Result(std::current_exception()));
            }
        }
    };
    // Touches the task alone, so a failure is reported even after the manager is gone.
    auto failed = [task](std::exception_ptr failure) { task->SetResult(Result(std::move(failure))); };
    stream->Subscribe({nullptr, std::move(failed), std::move(completed)}).Release();
}

// Loads the menu, then the environment, one after the other. The current scene is set up front
// here, unlike in the switches, so a request for the menu during loading returns at once. The
// menu's root is known after both loads; until then the switches skip disabling or enabling it.
IAppSceneManager::Task AppSceneManager::InitializeMenu() {
    currentScene_ = MainMenu;
    auto task = std::make_shared<TaskSource>();
    Await(sceneLoader_->LoadScene(MainMenu, true), task, [this, task] {
        Await(sceneLoader_->LoadScene(Environment, true), task, [this, task] {
            mainMenuRoot_.emplace(engineScenes_->GetSceneByName(MainMenu));
            // The first scene was loaded by the engine itself, not through the loader.
            if (engineScenes_->IsLoaded(Splash)) {
                engineScenes_->UnloadSceneAsync(Splash);
            }
            // The callback holds its own share of the receiver, so it does not depend on the
            // manager when the dispatcher runs it.
            auto receiver = sceneEventsReceiver_;
            mainThreadDispatcher_->RunOnMainThread([receiver] { receiver->OnSceneLoaded(MainMenu); });
            task->SetResult(Result::CreateOk());
        });
    });
    return task->Operation();
}

// The menu is disabled after the game has loaded, so a failed load leaves it active and the
// current scene unchanged.
IAppSceneManager::Task AppSceneManager::SwitchMainMenuToGame() {
    if (currentScene_ == Game) {
        return Done();
    }
    auto task = std::make_shared<TaskSource>();
    Await(sceneLoader_->LoadScene(Game, true), task, [this, task] {
        if (mainMenuRoot_) {
            mainMenuRoot_->Disable();
        }
        currentScene_ = Game;
        FPSLimiter::LimitToRefreshRate(*application_);
        // The menu is announced as unloaded although it is merely disabled.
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
    if (currentScene_ == MainMenu) {
        return Done();
    }
    // Enabled before the unload begins, so the menu is already active while the other scene goes
    // away.
    if (mainMenuRoot_) {
        mainMenuRoot_->Enable();
    }
    auto task = std::make_shared<TaskSource>();
    // The name is captured by copy, because this runs after the caller's reference may have ended.
    Await(sceneLoader_->UnloadScene(from), task, [this, task, from] {
        // Must come before SetResult: RestartGame continues from that result, and
        // SwitchMainMenuToGame would return at once if the current scene were still the game.
        currentScene_ = MainMenu;
        LimitToMenuRate();
        Announce(from, MainMenu);
        task->SetResult(Result::CreateOk());
    });
    return task->Operation();
}

// The game is unloaded before the next scene is loaded, and stays the current scene until both
// steps succeed. The menu's root is left alone; SwitchCrossPromoToMainMenu enables it later.
IAppSceneManager::Task AppSceneManager::SwitchGameToCrossPromo() {
    if (currentScene_ == CrossPromo) {
        return Done();
    }
    auto task = std::make_shared<TaskSource>();
    Await(sceneLoader_->UnloadScene(Game), task, [this, task] {
        Await(sceneLoader_->LoadScene(CrossPromo, true), task, [this, task] {
            currentScene_ = CrossPromo;
            LimitToMenuRate();
            Announce(Game, CrossPromo);
            task->SetResult(Result::CreateOk());
        });
    });
    return task->Operation();
}

// Goes through the menu, so receivers hear four events: game unloaded, menu loaded, menu unloaded,
// game loaded. Outside the game it reports Ok and does nothing.
IAppSceneManager::Task AppSceneManager::RestartGame() {
    if (currentScene_ != Game) {
        return Done();
    }
    auto task = std::make_shared<TaskSource>();
    auto alive = alive_.Watch();
    SwitchGameToMainMenu().Then([this, alive, task](const Result& toMenu) {
        if (!alive.Alive()) {
            return;
        }
        // If the way to the menu fails, its result becomes the restart's result and the game is
        // not loaded again.
        if (toMenu.Status() != AsyncLoading::Status::Ok) {
            task->SetResult(toMenu);
            return;
        }
        SwitchMainMenuToGame().Then([task](const Result& toGame) { task->SetResult(toGame); });
    });
    return task->Operation();
}

// Hands over the unload before the load, as two separate callbacks with their own copies of the
// names.
void AppSceneManager::Announce(const std::string& unloaded, const std::string& loaded) {
    auto receiver = sceneEventsReceiver_;
    mainThreadDispatcher_->RunOnMainThread([receiver, unloaded] { receiver->OnSceneUnloaded(unloaded); });
    mainThreadDispatcher_->RunOnMainThread([receiver, loaded] { receiver->OnSceneLoaded(loaded); });
}

void AppSceneManager::LimitToMenuRate() {
    FPSLimiter::LimitTo(*application_, FPSLimiter::MENU_FPS_LIMIT);
}

}  // namespace Quorvel::SceneSystem
