/*
 * Builds the engine services of one run, gathers them in an ApplicationHost for the scene
 * builders, loads the first scene and then advances one frame per Step. GetState and
 * FailureMessage work out the progress from the loaded scenes and the root container; only a
 * failure of the first scene is stored here. With a fixed step, each Step also finishes file work
 * through two services resolved from that container. Shutdown unloads the scenes before it saves
 * the preferences.
 */
#include "Application/ApplicationRun.h"

#include "Application/ApplicationController.h"
#include "Application/ApplicationScenes.h"
#include "Application/BootstrapScope.h"
#include "Application/SplashScene.h"
#include "PersistentData/PreferencesOptionsContainer.h"
#include "SceneSystem/Scenes.h"
#include "di/Container.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/SceneRegistry.h"
#include "persistent-data/Threading/ThreadedExecutor.h"
#include "time/Utilities/RuntimeMainThreadDispatcher.h"

namespace Quorvel::Application {

using SceneSystem::Scenes;

// The application, input and audio are built from frames_, so that member has to stay declared
// before them. The preferences take their path here, before the body moves persistentDataPath into
// the host.
ApplicationRun::ApplicationRun(std::filesystem::path persistentDataPath, std::filesystem::path assetsPath,
                               std::optional<float> fixedStep, const GameSceneFactory& gameScene,
                               const SceneFactory& menuContent, std::shared_ptr<Engine::IDisplay> display)
    : earlyLog_(std::make_shared<Utilities::Logging::EarlyLogBuffer>(BootstrapInstaller::LOGGING_LEVEL)),
      frames_(std::make_shared<Engine::FrameLoop>()),
      application_(std::make_shared<Engine::Application>(frames_)),
      input_(std::make_shared<Engine::Input>(*frames_)),
      audio_(std::make_shared<Engine::Audio::AudioSystem>(*frames_)),
      preferences_(std::make_shared<Engine::PreferencesStore>(persistentDataPath /
                                                              Engine::PreferencesStore::FileName)) {
    frames_->SetFixedStep(fixedStep);
    // The platform's own pace until the application sets one: the display's 60 frames a second.
    frames_->SetTargetFrameRate(60);
    auto registry = std::make_shared<Engine::SceneRegistry>();
    scenes_ = std::make_shared<Engine::SceneManager>(frames_, registry);
    ApplicationHost host;
    host.Frames = frames_;
    host.Application = application_;
    host.Input = input_;
    host.Scenes = scenes_;
    host.Preferences = preferences_;
    display_ = display ? std::move(display) : std::make_shared<Engine::HeadlessDisplay>();
    // The window keeps the player's full screen across runs, as a desktop player expects.
    if (preferences_->GetInt(FULL_SCREEN_KEY, 0) == 1) {
        // At the player's size at once, so the display changes its mode only once.
        using Options = Game::PersistentData::PreferencesOptionsContainer;
        // A size that was never stored falls back to the display's current rendering size.
        display_->SetResolution(preferences_->GetInt(Options::SCREEN_WIDTH_KEY, display_->RenderingWidth()),
                                preferences_->GetInt(Options::SCREEN_HEIGHT_KEY, display_->RenderingHeight()),
                                true);
    }
    host.Display = display_;
    host.Assets = std::make_shared<Engine::AssetCatalogue>(frames_);
    host.PersistentDataPath = std::move(persistentDataPath);
    host.EarlyLog = earlyLog_;
    host.Audio = audio_;
    host.AssetsPath = std::move(assetsPath);
    // assetsPath has been moved from by now, so both factories are given the host's copy.
    if (gameScene) {
        host.GameScene = gameScene(scenes_, host.AssetsPath);
    }
    if (menuContent) {
        host.MainMenuContent = menuContent(scenes_, host.AssetsPath);
    }
    // The builders have to be registered before the first scene is loaded by name below.
    RegisterApplicationScenes(*registry, std::move(host));
    try {
        scenes_->LoadFirstScene(std::string(Scenes::SPLASH));
    } catch (const std::exception& e) {
        // Kept instead of rethrown, so the run is still constructed and reports State::Failed with
        // this text.
        firstSceneFailure_ = e.what();
    }
}

ApplicationRun::~ApplicationRun() {
    Shutdown();
}

void ApplicationRun::Step() {
    frames_->RunFrame();
    if (frames_->FixedStep()) {
        FinishFileWork();
    }
}

void ApplicationRun::FinishFileWork() {
    // The weak pointers spare a lookup in each frame. Once the scope that owns the services is
    // gone, locking fails and the container is searched again.
    auto executor = fileWork_.lock();
    auto dispatcher = mainThread_.lock();
    if (!executor || !dispatcher) {
        auto container = RootContainer();
        // A container that is not started or already disposed is not asked for services; the next
        // fixed Step tries again.
        if (!container || !container->IsStarted() || container->IsDisposed()) {
            return;
        }
        executor = container->TryResolve<PersistentData::Threading::ThreadedExecutor>();
        dispatcher = container->TryResolve<Utilities::RuntimeMainThreadDispatcher>();
        if (!executor || !dispatcher) {
            return;
        }
        fileWork_ = executor;
        mainThread_ = dispatcher;
    }
    // What the workers hand back resumes in this frame, as a drain of the frame would run it.
    while (executor->WaitForWorkers()) {
        dispatcher->OnUpdate(frames_->DeltaTime());
    }
}

std::shared_ptr<Quor::DI::Container> ApplicationRun::RootContainer() const {
    return BootstrapScope::Find(*scenes_);
}

std::shared_ptr<ApplicationController> ApplicationRun::Controller() const {
    auto container = RootContainer();
    // The whole chain of conditions guards the lookup, so callers get null before the container
    // has started and after it is disposed.
    return container && container->IsStarted() && !container->IsDisposed()
               ? container->TryResolve<ApplicationController>()
               : nullptr;
}

ApplicationRun::State ApplicationRun::GetState() const {
    // A failure outranks the menu, and a run with neither counts as Starting.
    if (!FailureMessage().empty()) {
        return State::Failed;
    }
    auto controller = Controller();
    return controller && controller->IsMenuOpen() ? State::MenuOpen : State::Starting;
}

// The checks follow the order of start-up: first scene, loading of the bootstrap scene, building
// of the services, opening of the menu. The earliest failure found is the one reported. A scene,
// object or component that is not there just skips its check.
std::string ApplicationRun::FailureMessage() const {
    if (firstSceneFailure_) {
        return "the first scene could not be loaded: " + *firstSceneFailure_;
    }
    if (auto splash = scenes_->GetSceneByName(std::string(Scenes::SPLASH))) {
        auto* object = splash->Find(std::string(Scenes::SPLASH));
        auto* component = object ? object->GetComponent<SplashScene>() : nullptr;
        if (component && component->BootstrapFailed()) {
            return "the start-up scene could not be loaded";
        }
    }
    auto scene = scenes_->GetSceneByName(std::string(Scenes::BOOTSTRAP));
    auto* object = scene ? scene->Find(std::string(Scenes::BOOTSTRAP)) : nullptr;
    auto* scope = object ? object->GetComponent<BootstrapScope>() : nullptr;
    if (scope && scope->Failure()) {
        return "the application services could not be built: " + *scope->Failure();
    }
    if (auto controller = Controller(); controller && controller->MenuFailure()) {
        return "the main menu could not be opened: " + *controller->MenuFailure();
    }
    return {};
}

void ApplicationRun::Shutdown() {
    if (shutDown_) {
        return;
    }
    // Set before the work starts, so the destructor's call after an explicit Shutdown returns at
    // once.
    shutDown_ = true;
    // Scenes go first, so that whatever the ending scopes still put into the preferences is
    // included in the Save below.
    scenes_->UnloadAll();
    // A run that ends windowed and has no stored key writes none. Once the key exists it is kept
    // up to date: a player who stored 1 and then leaves full screen gets 0, and the next run
    // starts windowed.
    if (display_->FullScreen() || preferences_->HasKey(FULL_SCREEN_KEY)) {
        preferences_->SetInt(FULL_SCREEN_KEY, display_->FullScreen() ? 1 : 0);
    }
    preferences_->Save();
    // Start-up never got as far as the logger: these are shown nowhere else.
    earlyLog_->WriteToConsole();
}

}  // namespace Quorvel::Application
