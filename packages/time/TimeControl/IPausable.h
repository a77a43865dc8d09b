#pragma once

namespace Quor::QuorTime::TimeControl {

// Something the global pause switch flips.
class IPausable {
public:
    virtual ~IPausable() = default;
    virtual bool IsPaused() const = 0;
    virtual void SetIsPaused(bool paused) = 0;
};

}  // namespace Quor::QuorTime::TimeControl
