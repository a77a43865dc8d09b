#pragma once

#include "logging/Output/ILogOutput.h"

namespace Quorvel::Utilities::Logging::Output {

// Writes each entry to the engine console: Debug and Info as plain messages, Warning as a
// warning, Error and Fatal as errors. Its writes do not come back through the engine's
// log callback, so the logger does not record its own console output a second time.
class EngineLogOutput final : public ILogOutput {
public:
    static constexpr const char* MESSAGE_FORMAT = "{0}\n\n{1}";

    void Log(const LogEntry& entry) override;
    void Flush() override {}
};

}  // namespace Quorvel::Utilities::Logging::Output
