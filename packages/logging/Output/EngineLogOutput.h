#pragma once

#include "logging/Output/ILogOutput.h"

namespace Quorvel::Utilities::Logging::Output {

// Writes each entry's message to the engine console, on one line: Debug and Info as plain
// messages, Warning as a warning, Error and Fatal as errors. Stack traces are for the log file,
// not the console. Its writes do not come back through the engine's log callback, so the logger
// does not record its own console output a second time.
class EngineLogOutput final : public ILogOutput {
public:
    void Log(const LogEntry& entry) override;
    void Flush() override {}
};

}  // namespace Quorvel::Utilities::Logging::Output
