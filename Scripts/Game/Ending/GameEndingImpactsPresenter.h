#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "Rockets/Offenders/IOffendersHitHistory.h"
#include "engine/Frame/Routine.h"
#include "reactive/IDisposable.h"
#include "time/Coroutines/ICoroutineDispatcher.h"

namespace Quorvel::Game::Ending {

// Replays the match's impacts behind the ending window: one marker per impact that showed an
// impact sphere, in the order they happened, one every spawn interval (real time). Markers stay
// until the game scene goes.
class GameEndingImpactsPresenter final : public Quor::Reactive::IDisposable {
public:
    // Places one impact marker (at the impact's world position, as wide as its area).
    using SpawnMarker = std::function<void(const Rockets::Offenders::HitHistoryEntry& impact)>;

    GameEndingImpactsPresenter(SpawnMarker spawn, float spawnInterval,
                               std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> routines)
        : spawn_(std::move(spawn)), spawnInterval_(spawnInterval), routines_(std::move(routines)) {}
    ~GameEndingImpactsPresenter() override { StopPresentingImpacts(); }
    GameEndingImpactsPresenter(const GameEndingImpactsPresenter&) = delete;
    GameEndingImpactsPresenter& operator=(const GameEndingImpactsPresenter&) = delete;

    // Starts the replay of `impacts` (one already running stops first).
    void PresentImpacts(std::vector<Rockets::Offenders::HitHistoryEntry> impacts);
    void StopPresentingImpacts();
    void Dispose() override { StopPresentingImpacts(); }
    bool Presenting() const;

private:
    Quorvel::Engine::Routine Present(std::vector<Rockets::Offenders::HitHistoryEntry> impacts);

    SpawnMarker spawn_;
    float spawnInterval_;
    std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> routines_;
    std::int64_t routineId_ = 0;
};

}  // namespace Quorvel::Game::Ending
