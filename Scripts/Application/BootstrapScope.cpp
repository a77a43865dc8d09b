/*
 * Takes the application container from creation through its installs and start to its disposal, as
 * the component wakes and is destroyed. A failure on the way up is kept as text and not thrown on;
 * the container stays in place, so OnDestroy can still write the log and dispose what was built.
 */
#include "Application/BootstrapScope.h"

#include "SceneSystem/Scenes.h"
#include "engine-utilities/QuorvelLogger.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "logging/ExceptionText.h"
#include "logging/Output/HtmlLogOutput.h"
#include "logging/Platform/EngineConsole.h"
#include "logging/QuorLog.h"

namespace Quorvel::Application {

using Utilities::Logging::QuorLog;

void BootstrapScope::Awake() {
    container_ = Quor::DI::Container::CreateRoot(std::string(SceneSystem::Scenes::BOOTSTRAP));
    try {
        container_->Install(installer_);
        container_->Install(utilities_);
        if (audio_) {
            container_->Install(*audio_);
        }
        if (userInterface_) {
            container_->Install(*userInterface_);
        }
        container_->Start();
    } catch (...) {
        // The container is not reset here, so Find may return one that never finished starting;
        // Failure() tells the two cases apart.
        failure_ = Utilities::Logging::ExceptionText(std::current_exception());
        QuorLog::Error("Failed to build the application scope");
        QuorLog::Error(*failure_);
    }
}

// The same constant names the scene and the object in it, so the scope is found only on an object
// of that name.
std::shared_ptr<Quor::DI::Container> BootstrapScope::Find(const Engine::SceneManager& scenes) {
    auto scene = scenes.GetSceneByName(std::string(SceneSystem::Scenes::BOOTSTRAP));
    auto* object = scene ? scene->Find(std::string(SceneSystem::Scenes::BOOTSTRAP)) : nullptr;
    auto* scope = object ? object->GetComponent<BootstrapScope>() : nullptr;
    return scope ? scope->Container() : nullptr;
}

void BootstrapScope::OnDestroy() {
    if (!container_) {
        return;
    }
    try {
        // Queued entries must be delivered before the flush, or they would be missing from the
        // file. TryResolve is used because a failed Awake may have left either service unbound.
        if (auto logger = container_->TryResolve<Utilities::Logging::QuorvelLogger>()) {
            logger->DeliverQueue();
        }
        if (auto html = container_->TryResolve<Utilities::Logging::Output::HtmlLogOutput>()) {
            html->Flush();
        }
    } catch (...) {
        // The logger is about to go: say it on the console instead.
        Utilities::Logging::Platform::EngineConsole::WriteQuiet(
            "Failed to write the log file: " + Utilities::Logging::ExceptionText(std::current_exception()),
            Utilities::Logging::Platform::EngineLogType::Error);
    }
    // Outside the try block, so the services are disposed even when the log could not be written.
    container_->Dispose();
    container_.reset();
}

}  // namespace Quorvel::Application
