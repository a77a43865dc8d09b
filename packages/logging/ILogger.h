#pragma once

#include "reactive/IDisposable.h"

namespace Quorvel::Utilities::Logging {

// The logger as the rest of the game sees it.
class ILogger : public Quor::Reactive::IDisposable {
public:
    // Flushes every output once, in the order they first appear in the routing table.
    virtual void SubmitLogs() = 0;
};

}  // namespace Quorvel::Utilities::Logging
