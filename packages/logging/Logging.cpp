#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "logging/Input/ILogInput.h"
#include "logging/Input/QuorLogInput.h"
#include "logging/LogEntry.h"
#include "logging/QuorLog.h"

namespace Quorvel::Utilities::Logging {

std::string_view ToString(LogSeverity severity) {
    switch (severity) {
        case LogSeverity::Debug:
            return "Debug";
        case LogSeverity::Info:
            return "Info";
        case LogSeverity::Warning:
            return "Warning";
        case LogSeverity::Error:
            return "Error";
        case LogSeverity::Fatal:
            return "Fatal";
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

namespace {
LogSeverity FromEngineType(Platform::EngineLogType type) {
    switch (type) {
        case Platform::EngineLogType::Error:
        case Platform::EngineLogType::Assert:
            return LogSeverity::Error;
        case Platform::EngineLogType::Warning:
            return LogSeverity::Warning;
        case Platform::EngineLogType::Exception:
            return LogSeverity::Fatal;
        case Platform::EngineLogType::Log:
            break;
    }
    return LogSeverity::Debug;
}
}  // namespace

LogEntry::LogEntry(std::string message, std::string stacktrace, Platform::EngineLogType type)
    : LogEntry(std::move(message), std::move(stacktrace), FromEngineType(type)) {}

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

void QuorLogInput::NotifyMessageReceived(std::string message, std::string stackTrace, LogSeverity severity) {
    if (!HasHandlers()) {
        return;
    }
    Raise(LogEntry(std::move(message), std::move(stackTrace), severity));
}

}  // namespace Input

std::shared_ptr<Input::QuorLogInput> QuorLog::SharedInput() {
    static const std::shared_ptr<Input::QuorLogInput> input = std::make_shared<Input::QuorLogInput>();
    return input;
}

Input::QuorLogInput& QuorLog::Input() {
    return *SharedInput();
}

void QuorLog::Log(std::string message, LogSeverity severity) {
    // Taking the stack is the costly part; an entry nobody listens to is dropped anyway.
    if (!Input().HasHandlers()) {
        return;
    }
    Input().NotifyMessageReceived(std::move(message), CurrentStackTrace(), severity);
}

}  // namespace Quorvel::Utilities::Logging
