/*
 * Forwards engine console messages to this input's handlers between construction and Dispose.
 */
#include "logging/Input/EngineLogInput.h"

#include <utility>

#include "logging/Platform/EngineConsole.h"

namespace Quorvel::Utilities::Logging::Input {

EngineLogInput::EngineLogInput() {
    registration_ = Platform::EngineConsole::AddLogCallback(
        [this](const std::string& text, const std::string& stackTrace, Platform::EngineLogType type) {
            // Without listeners no entry is built, which saves the string copies.
            if (HasHandlers()) {
                Raise(LogEntry(text, stackTrace, type));
            }
        });
}

void EngineLogInput::Dispose() {
    // Clearing the id makes a repeated Dispose, such as the destructor's, do nothing.
    if (auto id = std::exchange(registration_, 0)) {
        Platform::EngineConsole::RemoveLogCallback(id);
    }
}

}  // namespace Quorvel::Utilities::Logging::Input
