#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "logging/LogSeverity.h"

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

    friend bool operator==(const LogEntry& a, const LogEntry& b) {
        return a.Message == b.Message && a.Stacktrace == b.Stacktrace && a.Severity == b.Severity;
    }

    std::int32_t Hash() const;
};

}  // namespace Quorvel::Utilities::Logging
