#pragma once

#include <string>

#include "logging/Input/ILogInput.h"

namespace Quorvel::Utilities::Logging::Input {

// The input that QuorLog writes to.
class QuorLogInput final : public ILogInput {
public:
    // Drops the message when nobody listens; otherwise raises an entry stamped now.
    void NotifyMessageReceived(std::string message, std::string stackTrace, LogSeverity severity);
};

}  // namespace Quorvel::Utilities::Logging::Input
