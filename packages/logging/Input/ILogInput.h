#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "logging/LogEntry.h"

namespace Quorvel::Utilities::Logging::Input {

class ILogInput;
using LogEntryHandler = std::function<void(ILogInput& source, const LogEntry& entry)>;

// A source of log entries. Handlers may be added, removed and raised from any thread.
class ILogInput {
public:
    virtual ~ILogInput() = default;

    // Returns an id for RemoveHandler; 0 is never returned.
    std::uint64_t AddHandler(LogEntryHandler handler);
    void RemoveHandler(std::uint64_t id);
    bool HasHandlers() const;

protected:
    void Raise(const LogEntry& entry);

private:
    struct Entry {
        std::uint64_t id;
        LogEntryHandler handler;
    };
    mutable std::mutex mutex_;
    std::shared_ptr<const std::vector<Entry>> handlers_;
    std::uint64_t next_ = 0;
};

}  // namespace Quorvel::Utilities::Logging::Input
