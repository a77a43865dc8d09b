#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "logging/LogEntry.h"
#include "logging/LogSeverity.h"

namespace Quorvel::Utilities::Logging {

// Listens to QuorLog while it lives and keeps what is logged at or above `level` (the first
// `capacity` entries), so that the errors of start-up made before the logger exists are not
// lost. Take hands them over; whatever was never taken goes to the console when it is gone.
class EarlyLogBuffer {
public:
    static constexpr std::size_t DEFAULT_CAPACITY = 1000;

    explicit EarlyLogBuffer(LogSeverity level, std::size_t capacity = DEFAULT_CAPACITY);
    ~EarlyLogBuffer() { WriteToConsole(); }
    EarlyLogBuffer(const EarlyLogBuffer&) = delete;
    EarlyLogBuffer& operator=(const EarlyLogBuffer&) = delete;

    // Stops listening and returns the kept entries, oldest first, with one more entry saying
    // how many were left out over the capacity. Later calls return nothing.
    std::vector<LogEntry> Take();
    // Takes the kept entries and writes them to the console, where nobody else will show them.
    void WriteToConsole() noexcept;

private:
    // Shared with the handler, which a raise on another thread may still be running.
    struct State {
        LogSeverity level;
        std::size_t capacity;
        std::mutex mutex;
        std::vector<LogEntry> entries;
        std::size_t leftOut = 0;
        bool closed = false;
    };

    std::shared_ptr<State> state_;
    std::uint64_t handler_ = 0;
};

}  // namespace Quorvel::Utilities::Logging
