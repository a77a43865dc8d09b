#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Application/Application.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Input/Input.h"
#include "engine/Render/Display.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Scene/SceneRegistry.h"
#include "engine/Storage/PreferencesStore.h"
#include "logging/EarlyLogBuffer.h"

namespace Quor::DI {
class Container;
}

namespace Quorvel::PersistentData::Threading {
class ThreadedExecutor;
}

namespace Quorvel::Utilities {
class RuntimeMainThreadDispatcher;
}

namespace Quorvel::Application {

class ApplicationController;

// One run of the application: the engine's frame clock, input, scenes and preferences over
// the persistent data folder, started from the first scene. A window, when there is one, feeds
// the input and draws the loaded scenes around Step.
// Shutdown (also run by the destructor) unloads every scene, which ends every scope.
class ApplicationRun {
public:
    enum class State { Starting, MenuOpen, Failed };
    // The preference that keeps the window's full screen (1) from one run to the next.
    static constexpr const char* FULL_SCREEN_KEY = "FULL_SCREEN";

    // Makes the builder of a scene's content from the scene manager and the content folder.
    using SceneFactory = std::function<Engine::SceneRegistry::Builder(std::weak_ptr<Engine::SceneManager>,
                                                                      std::filesystem::path)>;
    using GameSceneFactory = SceneFactory;

    // `fixedStep` times every frame the same (benchmarks, the unpaced headless run), and a
    // step then ends only once the file work it started on worker threads is done and has
    // resumed, so what a given frame holds does not depend on the machine's speed; without
    // it frames follow the clock and the target frame rate and never wait for the disk. Without `gameScene` a
    // match has an empty scene; without `menuContent` the menu has only its camera (no configuration of the
    // next match). Without `display` the run has a headless display.
    ApplicationRun(std::filesystem::path persistentDataPath, std::filesystem::path assetsPath,
                   std::optional<float> fixedStep = std::nullopt, const GameSceneFactory& gameScene = {},
                   const SceneFactory& menuContent = {}, std::shared_ptr<Engine::IDisplay> display = nullptr);
    ~ApplicationRun();
    ApplicationRun(const ApplicationRun&) = delete;
    ApplicationRun& operator=(const ApplicationRun&) = delete;

    void Step();
    State GetState() const;
    // Why start-up failed; empty unless Failed.
    std::string FailureMessage() const;
    bool IsQuitRequested() const { return application_->IsQuitRequested(); }
    std::uint64_t FrameCount() const { return frames_->FrameCount(); }

    // The application scope once "Bootstrap" has loaded; null otherwise.
    std::shared_ptr<Quor::DI::Container> RootContainer() const;
    Engine::Application& GetApplication() { return *application_; }
    Engine::Input& GetInput() { return *input_; }
    // Silent until a device is given (before the first Step, so the clips are decoded for it).
    Engine::Audio::AudioSystem& GetAudio() { return *audio_; }
    double Time() const { return frames_->Time(); }
    Engine::SceneManager& Scenes() { return *scenes_; }

    void Shutdown();

private:
    std::shared_ptr<ApplicationController> Controller() const;
    // Fixed steps: waits for the container files' workers and runs what they handed back,
    // until the work that resumed starts no more.
    void FinishFileWork();

    // First, so that it hears everything logged before the logger is built.
    std::shared_ptr<Utilities::Logging::EarlyLogBuffer> earlyLog_;
    std::shared_ptr<Engine::FrameLoop> frames_;
    std::shared_ptr<Engine::Application> application_;
    std::shared_ptr<Engine::Input> input_;
    std::shared_ptr<Engine::Audio::AudioSystem> audio_;
    std::shared_ptr<Engine::PreferencesStore> preferences_;
    std::shared_ptr<Engine::IDisplay> display_;
    std::shared_ptr<Engine::SceneManager> scenes_;
    std::optional<std::string> firstSceneFailure_;
    // Of the application scope, once it is up; weak, as the scope owns them.
    std::weak_ptr<PersistentData::Threading::ThreadedExecutor> fileWork_;
    std::weak_ptr<Utilities::RuntimeMainThreadDispatcher> mainThread_;
    bool shutDown_ = false;
};

}  // namespace Quorvel::Application
