#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "logging/Input/QuorLogInput.h"
#include "logging/LogSeverity.h"

namespace Quorvel::Utilities::Logging {

// The static front end of the logger for game code. Callable from any thread.
class QuorLog {
public:
    static Input::QuorLogInput& Input();
    // The same input, for routing tables that hold their inputs shared.
    static std::shared_ptr<Input::QuorLogInput> SharedInput();

    // Whether a message would reach anyone: a caller on a hot path skips building one that
    // would be dropped.
    static bool Listened() { return Input().HasHandlers(); }

    static void Log(std::string message, LogSeverity severity);
    static void Debug(std::string message) { Log(std::move(message), LogSeverity::Debug); }
    static void Info(std::string message) { Log(std::move(message), LogSeverity::Info); }
    static void Warning(std::string message) { Log(std::move(message), LogSeverity::Warning); }
    static void Error(std::string message) { Log(std::move(message), LogSeverity::Error); }
    static void Fatal(std::string message) { Log(std::move(message), LogSeverity::Fatal); }
};

// The calling thread's stack, cheaply: one return address a line ("0x5610f3a2c803"), empty when it
// cannot be taken. SymbolizedStackTrace names the functions for whoever shows it.
std::string CurrentStackTrace();
// The trace with each address line replaced by its function (with the inlined ones, file and line
// where the debug information has them, else the symbol or the module and offset); other lines
// are kept as they are.
std::string SymbolizedStackTrace(std::string_view trace);

}  // namespace Quorvel::Utilities::Logging
