/*
 * Maps an entry's severity to one of three console message kinds and writes its message text
 * alone.
 */
#include "logging/Output/EngineLogOutput.h"

#include <stdexcept>
#include <string>

#include "logging/Platform/EngineConsole.h"

namespace Quorvel::Utilities::Logging::Output {

using Platform::EngineLogType;

void EngineLogOutput::Log(const LogEntry& entry) {
    EngineLogType type = EngineLogType::Log;
    switch (entry.Severity) {
        case LogSeverity::Debug:
        case LogSeverity::Info:
            type = EngineLogType::Log;
            break;
        case LogSeverity::Warning:
            type = EngineLogType::Warning;
            break;
        case LogSeverity::Error:
        // Fatal goes out as Error, not as Exception, the kind that LogEntry maps to Fatal.
        case LogSeverity::Fatal:
            type = EngineLogType::Error;
            break;
        default:
            // Reached by a number cast into the enumeration, for example 7; it throws before
            // anything is written.
            throw std::out_of_range("LogSeverity out of range: " +
                                    std::to_string(static_cast<int>(entry.Severity)));
    }
    Platform::EngineConsole::WriteQuiet(entry.Message, type);
}

}  // namespace Quorvel::Utilities::Logging::Output
