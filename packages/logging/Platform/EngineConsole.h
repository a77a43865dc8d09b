#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "logging/Platform/EngineLogType.h"

namespace Quorvel::Utilities::Logging::Platform {

// The engine's console: one per process. Writes go to a text stream (standard error by
// default), each on one line (the lines of a text joined by " | "), and, unless written quietly,
// to the thread-safe log callbacks, which run on the writing thread. Unhandled failures of frame
// callbacks and routines arrive here.
class EngineConsole {
public:
    using LogCallback =
        std::function<void(const std::string& text, const std::string& stackTrace, EngineLogType type)>;

    // Thread-safe. Returns an id for RemoveLogCallback; 0 is never returned.
    static std::uint64_t AddLogCallback(LogCallback callback);
    static void RemoveLogCallback(std::uint64_t id);

    // Writes the text and hands it, with the calling thread's stack, to the log callbacks.
    static void Write(std::string_view text, EngineLogType type);
    // Writes the text to the console only; the log callbacks do not see it.
    static void WriteQuiet(std::string_view text, EngineLogType type);
    // Reports a failure nobody handled, as an Exception message.
    static void LogException(std::exception_ptr failure);

    // Redirects the console text (nullptr: standard error). For tests and tools.
    static void SetStream(std::ostream* stream);
};

}  // namespace Quorvel::Utilities::Logging::Platform
