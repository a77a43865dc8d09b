#pragma once

#include "time/Update/ILoopManager.h"

namespace Quor::QuorTime::Update {

// The hidden engine-side receiver that drives one loop manager once per frame.
class IEngineUpdateReceiver {
public:
    virtual ~IEngineUpdateReceiver() = default;
    virtual IEngineUpdateReceiver& Construct(ILoopManager& manager) = 0;
};

}  // namespace Quor::QuorTime::Update
