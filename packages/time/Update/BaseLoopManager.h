#pragma once

#include <memory>

#include "time/TimeControl/IPausable.h"
#include "time/TimeControl/ITimeManager.h"
#include "time/Update/EventContainer.h"
#include "time/Update/ILoopManager.h"

namespace Quor::QuorTime::Update {

// One pass: every real-time subscriber with the frame time, then, unless paused or at a
// time scale of 0 or less, every game-time subscriber with frame time x time scale.
// Subscribers run by ascending priority and, within a priority, newest first.
// A subscriber that throws ends the pass. Main thread only.
class BaseLoopManager : public ILoopManager, public TimeControl::IPausable {
public:
    explicit BaseLoopManager(std::shared_ptr<TimeControl::ITimeManager> timeManager)
        : timeManager_(std::move(timeManager)) {}

    void NotifySubscribers(float deltaTime) override;
    bool Subscribe(IUpdateable& subscriber) override;
    bool SubscribeTimeDependant(IUpdateable& subscriber) override;
    void Unsubscribe(IUpdateable& subscriber) override;
    void UnsubscribeTimeDependant(IUpdateable& subscriber) override;
    void Detach(IUpdateable& subscriber) override;

    bool IsPaused() const override { return isPaused_; }
    void SetIsPaused(bool paused) override { isPaused_ = paused; }

private:
    EventContainer eventContainer_;
    EventContainer timeDependantEventContainer_;
    std::shared_ptr<TimeControl::ITimeManager> timeManager_;
    bool isPaused_ = false;
};

}  // namespace Quor::QuorTime::Update
