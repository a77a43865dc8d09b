#pragma once

#include <cstdint>
#include <functional>

#include "logging/LogEntry.h"
#include "reactive/ConcurrentEvent.h"

namespace Quorvel::Utilities::Logging::Input {

class ILogInput;
using LogEntryHandler = std::function<void(ILogInput& source, const LogEntry& entry)>;

// A source of log entries. Handlers may be added, removed and raised from any thread.
class ILogInput {
public:
    virtual ~ILogInput() = default;

    // Returns an id for RemoveHandler; 0 is never returned.
    std::uint64_t AddHandler(LogEntryHandler handler) { return handlers_.Add(std::move(handler)); }
    void RemoveHandler(std::uint64_t id) { handlers_.Remove(id); }
    bool HasHandlers() const { return !handlers_.Empty(); }

protected:
    void Raise(const LogEntry& entry) { handlers_.Raise(*this, entry); }

private:
    Quor::Reactive::ConcurrentEvent<ILogInput&, const LogEntry&> handlers_;
};

}  // namespace Quorvel::Utilities::Logging::Input
