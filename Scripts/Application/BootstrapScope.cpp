#include "Application/BootstrapScope.h"

#include "SceneSystem/Scenes.h"
#include "logging/ExceptionText.h"
#include "logging/Platform/EngineConsole.h"
#include "logging/Output/HtmlLogOutput.h"
#include "logging/QuorLog.h"
#include "logging/QuorvelLogger.h"

namespace Quorvel::Application {

using Utilities::Logging::QuorLog;

void BootstrapScope::Awake() {
    _container = Quor::DI::Container::CreateRoot(std::string(SceneSystem::Scenes::BOOTSTRAP));
    try {
        _container->Install(_installer);
        _container->Install(_utilities);
        _container->Start();
    } catch (...) {
        _failure = Utilities::Logging::ExceptionText(std::current_exception());
        QuorLog::Error("Failed to build the application scope");
        QuorLog::Error(*_failure);
    }
}

void BootstrapScope::OnDestroy() {
    if (!_container) {
        return;
    }
    try {
        if (auto logger = _container->TryResolve<Utilities::Logging::QuorvelLogger>()) {
            logger->DeliverQueue();
        }
        if (auto html = _container->TryResolve<Utilities::Logging::Output::HtmlLogOutput>()) {
            html->Flush();
        }
    } catch (...) {
        // The logger is about to go: say it on the console instead.
        Utilities::Logging::Platform::EngineConsole::WriteQuiet(
            "Failed to write the log file: " + Utilities::Logging::ExceptionText(std::current_exception()),
            Utilities::Logging::Platform::EngineLogType::Error);
    }
    _container->Dispose();
    _container.reset();
}

}  // namespace Quorvel::Application
