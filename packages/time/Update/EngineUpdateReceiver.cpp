/*
 * Ties a loop manager to one frame phase; the callback keeps a bare pointer to that manager.
 */
#include "time/Update/EngineUpdateReceiver.h"

namespace Quor::QuorTime::Update {

IEngineUpdateReceiver& EnginePhaseReceiver::Construct(ILoopManager& manager) {
    manager_ = &manager;
    callback_ = frames_.Add(phase_, [this](float deltaTime) { manager_->NotifySubscribers(deltaTime); });
    return *this;
}

}  // namespace Quor::QuorTime::Update
