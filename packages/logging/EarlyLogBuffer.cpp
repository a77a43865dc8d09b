/*
 * Holds log entries in memory until somebody collects them: the constructor hooks a handler into
 * QuorLog's input, the handler appends under a mutex, and Take unhooks it and moves the list out.
 * Handler and buffer share ownership of the state, so a raise still running on another thread
 * finds it alive after the buffer is gone.
 */
#include "logging/EarlyLogBuffer.h"

#include <string>
#include <utility>

#include "logging/Output/EngineLogOutput.h"
#include "logging/QuorLog.h"

namespace Quorvel::Utilities::Logging {

EarlyLogBuffer::EarlyLogBuffer(LogSeverity level, std::size_t capacity) : state_(std::make_shared<State>()) {
    state_->level = level;
    state_->capacity = capacity;
    handler_ = QuorLog::Input().AddHandler([state = state_](Input::ILogInput&, const LogEntry& entry) {
        if (entry.Severity < state->level) {
            return;
        }
        std::lock_guard lock(state->mutex);
        if (state->closed) {
            return;
        }
        if (state->entries.size() < state->capacity) {
            state->entries.push_back(entry);
        } else {
            ++state->leftOut;
        }
    });
}

void EarlyLogBuffer::WriteToConsole() noexcept {
    try {
        Output::EngineLogOutput console;
        for (const auto& entry : Take()) {
            console.Log(entry);
        }
    } catch (...) {
        // The console is the last place these could go.
    }
}

std::vector<LogEntry> EarlyLogBuffer::Take() {
    // The id is zeroed as it is used, so a second call, such as the destructor's, removes nothing.
    if (handler_ != 0) {
        QuorLog::Input().RemoveHandler(std::exchange(handler_, 0));
    }
    std::lock_guard lock(state_->mutex);
    // A raise already under way can reach the lock after this; the flag makes it drop its entry.
    state_->closed = true;
    auto entries = std::move(state_->entries);
    state_->entries.clear();
    if (state_->leftOut > 0) {
        // With a capacity of 1000 and 1003 entries, the first 1000 are followed by one saying 3,
        // at the threshold severity.
        entries.emplace_back("Entries left out of the start-up log: " + std::to_string(state_->leftOut),
                             std::string(), state_->level);
        state_->leftOut = 0;
    }
    return entries;
}

}  // namespace Quorvel::Utilities::Logging
