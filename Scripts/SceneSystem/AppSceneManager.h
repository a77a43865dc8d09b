#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "SceneSystem/IAppSceneManager.h"
#include "SceneSystem/ISceneEventsReceiver.h"
#include "SceneSystem/ISceneLoader.h"
#include "SceneSystem/SceneRoot.h"
#include "reactive/Liveness.h"

namespace Quorvel::Engine {
class Application;
class SceneManager;
}  // namespace Quorvel::Engine

namespace Quorvel::Utilities {
class RuntimeMainThreadDispatcher;
}

namespace Quorvel::SceneSystem {

// The transitions the application knows: open the menu at start, menu to match, match to
// menu, match to promotion, promotion to menu, restart. The current scene changes only
// once a transition's scene work is done; a transition into the current scene does
// nothing. Each transition announces the scene it left, then the one it entered, through
// the main-thread queue. The menu scene stays loaded; during a match or the promotion
// its root objects are inactive. A refused or failed scene request stops the transition
// where it is, and its task carries the failure.
class AppSceneManager final : public IAppSceneManager {
public:
    AppSceneManager(std::shared_ptr<ISceneLoader> sceneLoader,
                    std::shared_ptr<ISceneEventsReceiver> sceneEventsReceiver,
                    std::shared_ptr<Utilities::RuntimeMainThreadDispatcher> mainThreadDispatcher,
                    std::shared_ptr<Engine::SceneManager> engineScenes,
                    std::shared_ptr<Engine::Application> application);
    AppSceneManager(const AppSceneManager&) = delete;
    AppSceneManager& operator=(const AppSceneManager&) = delete;

    Task InitializeMenu() override;
    Task SwitchGameToMainMenu() override;
    Task SwitchGameToCrossPromo() override;
    Task SwitchMainMenuToGame() override;
    Task SwitchCrossPromoToMainMenu() override;
    Task RestartGame() override;

    // "MainMenu", "GameScene" or "CrossPromo"; empty before the menu opens.
    const std::string& CurrentScene() const { return currentScene_; }

private:
    using TaskSource = AsyncLoading::AsyncOperationSource<AsyncLoading::Result>;

    static Task Done();
    // Runs `next` once the request's stream completes; a failure completes the task instead.
    void Await(const std::shared_ptr<SceneOperationStream>& stream, const std::shared_ptr<TaskSource>& task,
               std::function<void()> next);
    // Leaves the promotion or the match for the menu.
    Task SwitchToMainMenu(const std::string& from);
    // Queues the announcement of the scene left, then of the scene entered.
    void Announce(const std::string& unloaded, const std::string& loaded);
    void LimitToMenuRate();

    std::shared_ptr<ISceneLoader> sceneLoader_;
    std::shared_ptr<ISceneEventsReceiver> sceneEventsReceiver_;
    std::shared_ptr<Utilities::RuntimeMainThreadDispatcher> mainThreadDispatcher_;
    std::shared_ptr<Engine::SceneManager> engineScenes_;
    std::shared_ptr<Engine::Application> application_;
    std::optional<SceneRoot> mainMenuRoot_;
    std::string currentScene_;
    // Transitions still running when the manager goes stop where they are.
    Quor::Reactive::LivenessToken alive_;
};

}  // namespace Quorvel::SceneSystem
