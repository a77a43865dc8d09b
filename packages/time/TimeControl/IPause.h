/*
 * Pauses and resumes a group of pausables through one interface, by which callers also add members
 * to that group or remove them.
 */
#pragma once

#include <memory>

#include "time/TimeControl/IPausable.h"

namespace Quor::QuorTime::TimeControl {

// The global pause switch.
class IPause {
public:
    virtual ~IPause() = default;
    virtual void Pause() = 0;
    virtual void Unpause() = 0;
    virtual void AddPausable(std::shared_ptr<IPausable> pausable) = 0;
    virtual void RemovePausable(const std::shared_ptr<IPausable>& pausable) = 0;
};

}  // namespace Quor::QuorTime::TimeControl
