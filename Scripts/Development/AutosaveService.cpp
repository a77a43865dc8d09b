/*
 * Subscribes to the loop at construction, adds up the deltas it is handed, and calls the state
 * function only when a dump is due.
 */
#include "Development/AutosaveService.h"

#include <fmt/format.h>

#include "logging/QuorLog.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Development {

AutosaveService::AutosaveService(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop, GameState state)
    : loop_(std::move(loop)), state_(std::move(state)) {
    loop_->SubscribeTimeDependant(*this);
}

void AutosaveService::OnUpdate(float deltaTime) {
    sinceDump_ += deltaTime;
    sinceStart_ += deltaTime;
    if (sinceDump_ < AUTOSAVE_INTERVAL) {
        return;
    }
    // Subtracting keeps the overshoot: at 60.5 the count goes on from 0.5, so the dumps do not
    // drift.
    sinceDump_ -= AUTOSAVE_INTERVAL;
    Utilities::Logging::QuorLog::Debug(
        fmt::format("Game save at {:.2f}s into game:\n{}", sinceStart_, state_()));
}

void AutosaveService::Dispose() {
    if (loop_) {
        loop_->UnsubscribeTimeDependant(*this);
        // Makes a second Dispose, such as the destructor's, do nothing.
        loop_.reset();
    }
}

}  // namespace Quorvel::Development
