#include <execinfo.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "logging/Input/ILogInput.h"
#include "logging/Input/QuorLogInput.h"
#include "logging/LogEntry.h"
#include "logging/QuorLog.h"

namespace Quorvel::Utilities::Logging {

std::string_view ToString(LogSeverity severity) {
    switch (severity) {
        case LogSeverity::Debug: return "Debug";
        case LogSeverity::Info: return "Info";
        case LogSeverity::Warning: return "Warning";
        case LogSeverity::Error: return "Error";
        case LogSeverity::Fatal: return "Fatal";
    }
    throw std::out_of_range("LogSeverity out of range: " + std::to_string(static_cast<int>(severity)));
}

namespace {
std::uint32_t TextHash(const std::string& text) {
    // 32-bit FNV-1a: stable across runs and machines.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h = (h ^ c) * 16777619u;
    }
    return h;
}
}  // namespace

std::int32_t LogEntry::Hash() const {
    std::uint32_t h = TextHash(Message);
    h = (h * 397u) ^ TextHash(Stacktrace);
    h = (h * 397u) ^ static_cast<std::uint32_t>(Severity);
    return static_cast<std::int32_t>(h);
}

std::string CurrentStackTrace() {
    void* frames[48];
    int count = backtrace(frames, 48);
    if (count <= 1) {
        return {};
    }
    char** symbols = backtrace_symbols(frames, count);
    if (symbols == nullptr) {
        return {};
    }
    std::string text;
    // Frame 0 is this function.
    for (int i = 1; i < count; ++i) {
        text += symbols[i];
        text += '\n';
    }
    std::free(symbols);
    return text;
}

namespace Input {

std::uint64_t ILogInput::AddHandler(LogEntryHandler handler) {
    std::lock_guard lock(mutex_);
    auto list = handlers_ ? std::make_shared<std::vector<Entry>>(*handlers_) : std::make_shared<std::vector<Entry>>();
    list->push_back(Entry{++next_, std::move(handler)});
    handlers_ = std::move(list);
    return next_;
}

void ILogInput::RemoveHandler(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    if (!handlers_) {
        return;
    }
    auto list = std::make_shared<std::vector<Entry>>();
    for (const auto& e : *handlers_) {
        if (e.id != id) {
            list->push_back(e);
        }
    }
    handlers_ = list->empty() ? nullptr : std::shared_ptr<const std::vector<Entry>>(std::move(list));
}

bool ILogInput::HasHandlers() const {
    std::lock_guard lock(mutex_);
    return handlers_ != nullptr;
}

void ILogInput::Raise(const LogEntry& entry) {
    std::shared_ptr<const std::vector<Entry>> list;
    {
        std::lock_guard lock(mutex_);
        list = handlers_;
    }
    if (!list) {
        return;
    }
    for (const auto& e : *list) {
        e.handler(*this, entry);
    }
}

void QuorLogInput::NotifyMessageReceived(std::string message, std::string stackTrace, LogSeverity severity) {
    if (!HasHandlers()) {
        return;
    }
    Raise(LogEntry(std::move(message), std::move(stackTrace), severity));
}

}  // namespace Input

Input::QuorLogInput& QuorLog::Input() {
    static Input::QuorLogInput input;
    return input;
}

void QuorLog::Log(std::string message, LogSeverity severity) {
    Input().NotifyMessageReceived(std::move(message), CurrentStackTrace(), severity);
}

}  // namespace Quorvel::Utilities::Logging
