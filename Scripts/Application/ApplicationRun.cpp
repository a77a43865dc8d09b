#include "Application/ApplicationRun.h"

#include "Application/ApplicationController.h"
#include "Application/ApplicationScenes.h"
#include "Application/BootstrapScope.h"
#include "Application/SplashScene.h"
#include "SceneSystem/Scenes.h"
#include "di/Container.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/SceneRegistry.h"

namespace Quorvel::Application {

using SceneSystem::Scenes;

ApplicationRun::ApplicationRun(std::filesystem::path persistentDataPath, std::filesystem::path assetsPath,
                               std::optional<float> fixedStep)
    : _earlyLog(std::make_shared<Utilities::Logging::EarlyLogBuffer>(BootstrapInstaller::LOGGING_LEVEL)),
      _frames(std::make_shared<Engine::FrameLoop>()),
      _application(std::make_shared<Engine::Application>(_frames)),
      _input(std::make_shared<Engine::Input>(*_frames)),
      _preferences(std::make_shared<Engine::PreferencesStore>(persistentDataPath / Engine::PreferencesStore::FileName)) {
    _frames->SetFixedStep(fixedStep);
    // The platform's own pace until the application sets one: the display's 60 frames a second.
    _frames->SetTargetFrameRate(60);
    auto registry = std::make_shared<Engine::SceneRegistry>();
    _scenes = std::make_shared<Engine::SceneManager>(_frames, registry);
    ApplicationHost host;
    host.Frames = _frames;
    host.Application = _application;
    host.Input = _input;
    host.Scenes = _scenes;
    host.Preferences = _preferences;
    host.Assets = std::make_shared<Engine::AssetCatalogue>(_frames);
    host.PersistentDataPath = std::move(persistentDataPath);
    host.EarlyLog = _earlyLog;
    host.AssetsPath = std::move(assetsPath);
    RegisterApplicationScenes(*registry, std::move(host));
    try {
        _scenes->LoadFirstScene(std::string(Scenes::SPLASH));
    } catch (const std::exception& e) {
        _firstSceneFailure = e.what();
    }
}

ApplicationRun::~ApplicationRun() { Shutdown(); }

void ApplicationRun::Step() { _frames->RunFrame(); }

std::shared_ptr<Quor::DI::Container> ApplicationRun::RootContainer() const {
    auto scene = _scenes->GetSceneByName(std::string(Scenes::BOOTSTRAP));
    auto* object = scene ? scene->Find(std::string(Scenes::BOOTSTRAP)) : nullptr;
    auto* scope = object ? object->GetComponent<BootstrapScope>() : nullptr;
    return scope ? scope->Container() : nullptr;
}

std::shared_ptr<ApplicationController> ApplicationRun::Controller() const {
    auto container = RootContainer();
    return container && container->IsStarted() && !container->IsDisposed()
               ? container->TryResolve<ApplicationController>()
               : nullptr;
}

ApplicationRun::State ApplicationRun::GetState() const {
    if (!FailureMessage().empty()) {
        return State::Failed;
    }
    auto controller = Controller();
    return controller && controller->IsMenuOpen() ? State::MenuOpen : State::Starting;
}

std::string ApplicationRun::FailureMessage() const {
    if (_firstSceneFailure) {
        return "the first scene could not be loaded: " + *_firstSceneFailure;
    }
    if (auto splash = _scenes->GetSceneByName(std::string(Scenes::SPLASH))) {
        auto* object = splash->Find(std::string(Scenes::SPLASH));
        auto* component = object ? object->GetComponent<SplashScene>() : nullptr;
        if (component && component->BootstrapFailed()) {
            return "the start-up scene could not be loaded";
        }
    }
    auto scene = _scenes->GetSceneByName(std::string(Scenes::BOOTSTRAP));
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
    if (_shutDown) {
        return;
    }
    _shutDown = true;
    _scenes->UnloadAll();
    _preferences->Save();
    // Start-up never got as far as the logger: these are shown nowhere else.
    _earlyLog->WriteToConsole();
}

}  // namespace Quorvel::Application
