/*
 * Plays a list of impacts back as a timed routine, one marker at a time. At most one replay is
 * tracked, by routineId_, where 0 means none.
 */
#include "Game/Ending/GameEndingImpactsPresenter.h"

namespace Quorvel::Game::Ending {

void GameEndingImpactsPresenter::PresentImpacts(std::vector<Rockets::Offenders::HitHistoryEntry> impacts) {
    StopPresentingImpacts();
    if (!routines_) {
        return;
    }
    routineId_ = routines_->Run(Present(std::move(impacts)), [this](std::int64_t id) {
        // A replay that was stopped may report its end after a new one has started; the comparison
        // keeps it from clearing the newer id.
        if (id == routineId_) {
            routineId_ = 0;
        }
    });
}

void GameEndingImpactsPresenter::StopPresentingImpacts() {
    if (routineId_ != 0 && routines_) {
        routines_->Stop(routineId_);
    }
    routineId_ = 0;
}

bool GameEndingImpactsPresenter::Presenting() const {
    return routineId_ != 0 && routines_ && !routines_->IsDone(routineId_);
}

// Takes the list by value so that it lives in the coroutine's frame across the waits. Skipped
// impacts cost no time.
Quorvel::Engine::Routine GameEndingImpactsPresenter::Present(
    std::vector<Rockets::Offenders::HitHistoryEntry> impacts) {
    for (const auto& impact : impacts) {
        if (!impact.SpawnImpactSphere) {
            continue;
        }
        if (spawn_) {
            spawn_(impact);
        }
        co_yield Quorvel::Engine::WaitForSeconds{spawnInterval_};
    }
}

}  // namespace Quorvel::Game::Ending
