#include "Application/BootstrapScope.h"

#include "SceneSystem/Scenes.h"
#include "logging/ExceptionText.h"
#include "logging/Output/HtmlLogOutput.h"
#include "logging/Platform/EngineConsole.h"
#include "logging/QuorLog.h"
#include "logging/QuorvelLogger.h"

namespace Quorvel::Application {

using Utilities::Logging::QuorLog;

void BootstrapScope::Awake() {
    container_ = Quor::DI::Container::CreateRoot(std::string(SceneSystem::Scenes::BOOTSTRAP));
    try {
        container_->Install(installer_);
        container_->Install(utilities_);
        container_->Start();
    } catch (...) {
        failure_ = Utilities::Logging::ExceptionText(std::current_exception());
        QuorLog::Error("Failed to build the application scope");
        QuorLog::Error(*failure_);
    }
}

void BootstrapScope::OnDestroy() {
    if (!container_) {
        return;
    }
    try {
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
    container_->Dispose();
    container_.reset();
}

}  // namespace Quorvel::Application
