/*
 * Adds up scaled frame time and leaves the loop once the wait is over; the routine learns of this
 * by polling.
 */
#include "time/Utilities/WaitForSecondsTimeDependent.h"

namespace Quorvel::Utilities {

WaitForSecondsTimeDependent::WaitForSecondsTimeDependent(
    float seconds, std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager)
    : secondsToWait_(seconds), loopManager_(std::move(loopManager)) {
    loopManager_->SubscribeTimeDependant(*this);
}

WaitForSecondsTimeDependent::~WaitForSecondsTimeDependent() {
    // Needed even after a finished wait, whose queued removal may not have been flushed yet.
    loopManager_->Detach(*this);
}

void WaitForSecondsTimeDependent::OnUpdate(float deltaTime) {
    secondsPassed_ += deltaTime;
    if (secondsPassed_ >= secondsToWait_) {
        loopManager_->UnsubscribeTimeDependant(*this);
    }
}

}  // namespace Quorvel::Utilities
