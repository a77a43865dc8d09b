#pragma once

#include <cstdint>
#include <functional>

namespace Quor::QuorTime::TimeControl {

// Owner of the global time scale: game time is real time multiplied by it.
class ITimeManager {
public:
    virtual ~ITimeManager() = default;
    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float value) = 0;
    // Handlers may be added and removed from any thread; they run on the setting thread.
    virtual std::uint64_t AddTimeScaleChanged(std::function<void(float)> handler) = 0;
    virtual void RemoveTimeScaleChanged(std::uint64_t id) = 0;
};

}  // namespace Quor::QuorTime::TimeControl
