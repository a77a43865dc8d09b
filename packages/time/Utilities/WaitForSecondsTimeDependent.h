#pragma once

#include <memory>

#include "engine/Frame/Routine.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Utilities {

// A wait of game-time seconds for a routine: it counts the scaled frame time of the
// loop manager's game-time side, so a pause or a time scale of 0 holds it. A wait of 0
// seconds or less does not hold its routine at all.
class WaitForSecondsTimeDependent final : public Quor::QuorTime::Update::IUpdateable,
                                          public Engine::IWaitObject {
public:
    WaitForSecondsTimeDependent(float seconds,
                                std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager);
    WaitForSecondsTimeDependent(const WaitForSecondsTimeDependent&) = delete;
    WaitForSecondsTimeDependent& operator=(const WaitForSecondsTimeDependent&) = delete;
    ~WaitForSecondsTimeDependent() override;

    void OnUpdate(float deltaTime) override;
    bool KeepWaiting() const override { return secondsPassed_ < secondsToWait_; }
    float SecondsPassed() const { return secondsPassed_; }

private:
    float secondsToWait_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager_;
    float secondsPassed_ = 0.0f;
};

}  // namespace Quorvel::Utilities
