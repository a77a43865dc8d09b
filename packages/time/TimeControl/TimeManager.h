#pragma once

#include "reactive/ConcurrentEvent.h"
#include "time/TimeControl/ITimeManager.h"

namespace Quor::QuorTime::TimeControl {

// The time scale starts at 1 and is never stored below 0. Every assignment raises
// TimeScaleChanged with the value as passed, also one that changes nothing.
class TimeManager final : public ITimeManager {
public:
    float TimeScale() const override { return timeScale_; }
    void SetTimeScale(float value) override;
    std::uint64_t AddTimeScaleChanged(std::function<void(float)> handler) override {
        return timeScaleChanged_.Add(std::move(handler));
    }
    void RemoveTimeScaleChanged(std::uint64_t id) override { timeScaleChanged_.Remove(id); }

private:
    float timeScale_ = 1.0f;
    Reactive::ConcurrentEvent<float> timeScaleChanged_;
};

}  // namespace Quor::QuorTime::TimeControl
