/*
 * Writes console messages under one lock, then tells the log callbacks. Write goes through
 * WriteQuiet first, so the text is out before a callback runs, and LogException goes through
 * Write. All calls share one process-wide state, whose mutex guards the stream but not the
 * callbacks.
 */
#include "logging/Platform/EngineConsole.h"

#include <iostream>
#include <mutex>

#include "logging/ExceptionText.h"
#include "logging/QuorLog.h"
#include "reactive/ConcurrentEvent.h"

namespace Quorvel::Utilities::Logging::Platform {

namespace {

struct ConsoleState {
    Quor::Reactive::ConcurrentEvent<const std::string&, const std::string&, EngineLogType> callbacks;
    std::mutex streamMutex;
    std::ostream* stream = nullptr;
};

ConsoleState& State() {
    static ConsoleState state;
    return state;
}

std::string_view Prefix(EngineLogType type) {
    switch (type) {
        case EngineLogType::Error:
            return "[Error] ";
        case EngineLogType::Assert:
            return "[Assert] ";
        case EngineLogType::Warning:
            return "[Warning] ";
        case EngineLogType::Log:
            return "";
        case EngineLogType::Exception:
            return "[Exception] ";
    }
    return "";
}

// A message of several lines as one: its lines, the empty ones left out, joined by " | ".
void WriteOneLine(std::ostream& out, std::string_view text) {
    // A break such as \r\n yields an empty piece, which is skipped: "a\r\n\nb" comes out as "a |
    // b".
    bool first = true;
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        const auto line = text.substr(0, end);
        if (!line.empty()) {
            out << (first ? "" : " | ") << line;
            first = false;
        }
        // With no break left, npos + 1 would wrap to 0 and the loop would never end, so the whole
        // rest is removed.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

}  // namespace

std::uint64_t EngineConsole::AddLogCallback(LogCallback callback) {
    return State().callbacks.Add(std::move(callback));
}

void EngineConsole::RemoveLogCallback(std::uint64_t id) {
    State().callbacks.Remove(id);
}

void EngineConsole::WriteQuiet(std::string_view text, EngineLogType type) {
    auto& state = State();
    std::lock_guard lock(state.streamMutex);
    std::ostream& out = state.stream != nullptr ? *state.stream : std::cerr;
    out << Prefix(type);
    WriteOneLine(out, text);
    out << '\n';
    out.flush();
}

void EngineConsole::Write(std::string_view text, EngineLogType type) {
    WriteQuiet(text, type);
    auto& state = State();
    // WriteQuiet has released the stream lock by now, so a callback can write quietly without
    // deadlock. The stack is taken only when there are callbacks.
    if (!state.callbacks.Empty()) {
        state.callbacks.Raise(std::string(text), CurrentStackTrace(), type);
    }
}

void EngineConsole::LogException(std::exception_ptr failure) {
    Write(ExceptionText(failure), EngineLogType::Exception);
}

void EngineConsole::SetStream(std::ostream* stream) {
    auto& state = State();
    std::lock_guard lock(state.streamMutex);
    // Not owned: the stream must stay alive until another call replaces it.
    state.stream = stream;
}

}  // namespace Quorvel::Utilities::Logging::Platform
