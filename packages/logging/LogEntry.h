#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "logging/LogSeverity.h"
#include "logging/Platform/EngineLogType.h"

namespace Quorvel::Utilities::Logging {

// One log message. Equality and hash ignore the time.
struct LogEntry {
    std::string Message;
    std::string Stacktrace;
    LogSeverity Severity = LogSeverity::Debug;
    std::chrono::system_clock::time_point Time{};

    LogEntry() = default;
    LogEntry(std::string message, std::string stacktrace, LogSeverity severity)
        : Message(std::move(message)),
          Stacktrace(std::move(stacktrace)),
          Severity(severity),
          Time(std::chrono::system_clock::now()) {}
    // Maps the engine's message kinds: error and assert to Error, warning to Warning,
    // exception to Fatal, anything else to Debug.
    LogEntry(std::string message, std::string stacktrace, Platform::EngineLogType type);

    friend bool operator==(const LogEntry& a, const LogEntry& b) {
        return a.Message == b.Message && a.Stacktrace == b.Stacktrace && a.Severity == b.Severity;
    }

    std::int32_t Hash() const;
};

}  // namespace Quorvel::Utilities::Logging
