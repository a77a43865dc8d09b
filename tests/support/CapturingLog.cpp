/*
 * Collects log entries through a handler that is registered on construction and removed on
 * destruction. The handler and the readers share one list under one mutex, and the readers return
 * copies, so a result stays valid while logging goes on.
 */
#include "CapturingLog.h"

#include <algorithm>

namespace Quorvel::Testing {

using Utilities::Logging::LogEntry;
using Utilities::Logging::LogSeverity;
using Utilities::Logging::QuorLog;

CapturingLog::CapturingLog() {
    // The handler captures this object's address, so the object must stay in place until the
    // destructor removes the handler by the id kept here.
    handler_ = QuorLog::Input().AddHandler([this](auto&, const LogEntry& entry) {
        std::lock_guard lock(mutex_);
        entries_.push_back(entry);
    });
}

CapturingLog::~CapturingLog() {
    // Runs before the members are destroyed, so the list and mutex still exist while the handler
    // is being removed.
    QuorLog::Input().RemoveHandler(handler_);
}

std::vector<LogEntry> CapturingLog::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> CapturingLog::Messages() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_) {
        out.push_back(e.Message);
    }
    return out;
}

std::vector<std::string> CapturingLog::Messages(LogSeverity severity) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_) {
        if (e.Severity == severity) {
            out.push_back(e.Message);
        }
    }
    return out;
}

bool CapturingLog::Contains(const std::string& message) const {
    // Messages() takes the mutex itself; holding it here as well would deadlock, as std::mutex is
    // not recursive. Only a whole message matches, not a part of one.
    auto messages = Messages();
    return std::find(messages.begin(), messages.end(), message) != messages.end();
}

void CapturingLog::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace Quorvel::Testing
