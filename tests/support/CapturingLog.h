/*
 * Declares a scoped recorder for log entries: construct it before the code under test, then query
 * it by text or severity, or clear it between steps.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "logging/LogEntry.h"
#include "logging/QuorLog.h"

namespace Quorvel::Testing {

// Records every QuorLog entry made while it lives, from any thread.
class CapturingLog {
public:
    CapturingLog();
    ~CapturingLog();
    // The registered handler points at this one object, and a copy would remove the same handler
    // id a second time.
    CapturingLog(const CapturingLog&) = delete;
    CapturingLog& operator=(const CapturingLog&) = delete;

    std::vector<Utilities::Logging::LogEntry> Entries() const;
    std::vector<std::string> Messages() const;
    std::vector<std::string> Messages(Utilities::Logging::LogSeverity severity) const;
    bool Contains(const std::string& message) const;
    void Clear();

private:
    // Mutable so that the const readers can lock it.
    mutable std::mutex mutex_;
    std::vector<Utilities::Logging::LogEntry> entries_;
    std::uint64_t handler_ = 0;
};

}  // namespace Quorvel::Testing
