#pragma once

#include "logging/LogEntry.h"

namespace Quorvel::Utilities::Logging::Output {

// Where the logger hands its entries, on the main thread.
class ILogOutput {
public:
    virtual ~ILogOutput() = default;
    virtual void Log(const LogEntry& entry) = 0;
    virtual void Flush() = 0;
};

}  // namespace Quorvel::Utilities::Logging::Output
