#include <backtrace.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "logging/ExceptionText.h"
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

namespace {

// One symbolizer for the process: it reads the executable's symbols and debug information once,
// on first use (a second or so and tens of megabytes for the game, so only for what is shown), and
// is safe to use from any thread.
backtrace_state* Symbolizer() {
    static backtrace_state* const state = backtrace_create_state(
        nullptr, /*threaded=*/1, [](void*, const char*, int) {}, nullptr);
    return state;
}

constexpr int kMostFrames = 48;

// The symbol table's name of the function holding `pc`, demangled; empty when it has none.
std::string SymbolName(std::uintptr_t pc) {
    const char* symbol = nullptr;
    backtrace_syminfo(
        Symbolizer(), pc,
        [](void* data, std::uintptr_t, const char* name, std::uintptr_t, std::uintptr_t) {
            *static_cast<const char**>(data) = name;
        },
        [](void*, const char*, int) {}, &symbol);
    return symbol != nullptr ? DemangledName(symbol) : std::string();
}

// The debug information names a member by its bare name ("TestBody"): the symbol table has the
// qualified one, unless the frame is inlined into another function.
std::string FunctionName(std::uintptr_t pc, const char* function) {
    std::string name = DemangledName(function);
    if (name.find(':') == std::string::npos) {
        std::string symbol = SymbolName(pc);
        if (symbol.find("::" + name + "(") != std::string::npos) {
            return symbol;
        }
    }
    return name;
}

// A frame the debug information does not name: the symbol table's name, else the module and
// the offset into it.
std::string UnnamedFrame(std::uintptr_t pc) {
    if (std::string symbol = SymbolName(pc); !symbol.empty()) {
        return symbol;
    }
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(pc), &info) != 0 && info.dli_fname != nullptr) {
        if (info.dli_sname != nullptr) {
            return DemangledName(info.dli_sname);
        }
        return fmt::format("{}+{:#x}", std::filesystem::path(info.dli_fname).filename().string(),
                           pc - reinterpret_cast<std::uintptr_t>(info.dli_fbase));
    }
    return fmt::format("{:#x}", pc);
}

struct Frame {
    std::uintptr_t pc;
    std::string* text;
    bool named = false;
};

// One line per function at `pc`, the inlined ones first.
int AddFunction(void* data, std::uintptr_t, const char* file, int line, const char* function) {
    auto& frame = *static_cast<Frame*>(data);
    if (function == nullptr) {
        return 0;
    }
    frame.named = true;
    *frame.text += FunctionName(frame.pc, function);
    if (file != nullptr) {
        *frame.text += fmt::format(" ({}:{})", file, line);
    }
    *frame.text += '\n';
    return 0;
}

// "0x" and hexadecimal digits: a frame as CurrentStackTrace writes it.
bool ParseAddress(std::string_view line, std::uintptr_t& pc) {
    if (line.size() < 3 || line.size() > 18 || !line.starts_with("0x")) {
        return false;
    }
    pc = 0;
    for (char c : line.substr(2)) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) {
            return false;
        }
        pc = pc * 16 + static_cast<std::uintptr_t>(digit);
    }
    return true;
}

// The lines of the functions at `pc`.
std::string FrameText(std::uintptr_t pc) {
    std::string text;
    Frame frame{pc, &text};
    backtrace_pcinfo(
        Symbolizer(), pc, AddFunction, [](void*, const char*, int) {}, &frame);
    if (!frame.named) {
        return UnnamedFrame(pc);
    }
    text.pop_back();
    return text;
}

}  // namespace

[[gnu::noinline]] std::string CurrentStackTrace() {
    void* frames[kMostFrames + 1];
    const int count = backtrace(frames, kMostFrames + 1);
    std::string text;
    // Frame 0 is this function.
    for (int i = 1; i < count; ++i) {
        fmt::format_to(std::back_inserter(text), "{:#x}\n", reinterpret_cast<std::uintptr_t>(frames[i]));
    }
    return text;
}

std::string SymbolizedStackTrace(std::string_view trace) {
    std::string text;
    for (;;) {
        const auto end = trace.find('\n');
        const auto line = trace.substr(0, end);
        std::uintptr_t pc = 0;
        if (Symbolizer() != nullptr && ParseAddress(line, pc)) {
            // A return address: the call is the instruction before it.
            text += FrameText(pc - 1);
        } else {
            text += line;
        }
        if (end == std::string_view::npos) {
            return text;
        }
        text += '\n';
        trace.remove_prefix(end + 1);
    }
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
