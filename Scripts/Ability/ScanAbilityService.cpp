/*
 * Raises the session's scanning flag for the local superpower and lowers it again after a fixed
 * time, using one coroutine tracked by routineId_.
 */
#include "Ability/ScanAbilityService.h"

#include <utility>

namespace Quorvel::Ability {

ScanAbilityService::ScanAbilityService(
    std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> dispatcher,
    const std::shared_ptr<SessionStorage>& session, int localSuperpowerId, float scanTime)
    : dispatcher_(std::move(dispatcher)),
      session_(session),
      localSuperpowerId_(localSuperpowerId),
      scanDuration_{scanTime} {}

ScanAbilityService::~ScanAbilityService() {
    // The routine uses this object's members, so it must not resume after destruction.
    if (routineId_ != -1) {
        dispatcher_->Stop(routineId_);
    }
}

void ScanAbilityService::Execute(int superpowerId) {
    const auto session = session_->Value();
    if (superpowerId != localSuperpowerId_ || !session) {
        return;
    }
    session->SetIsScanning(true);
    // Stopping the earlier routine keeps it from clearing the flag early; a repeated scan runs its
    // full time again.
    dispatcher_->Stop(routineId_);
    routineId_ = dispatcher_->RunPausable(ScanRoutine());
}

Engine::Routine ScanAbilityService::ScanRoutine() {
    co_yield scanDuration_;
    // Read again because the session may have gone during the wait.
    if (const auto session = session_->Value()) {
        session->SetIsScanning(false);
    }
    routineId_ = -1;
}

}  // namespace Quorvel::Ability
