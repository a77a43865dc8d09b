#pragma once

#include <memory>

#include "Game/IGameInitializable.h"
#include "Game/Session/ISession.h"
#include "Game/TimeManipulation/ITimeManipulationService.h"
#include "Game/TimeManipulation/TimeManipulationReporter.h"
#include "Superpowers/ISuperpower.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"
#include "time/TimeControl/IPausable.h"
#include "time/TimeControl/IPause.h"
#include "time/TimeControl/ITimeManager.h"

namespace Quorvel::Game::TimeManipulation {

// Sets the application's time scale for the match: 1, the fast-forward scale, the local
// superpower's "MenuTimescale", or 0 while paused. The pause itself is the loops' own flag;
// pausing only stops the scale, and unpausing returns to normal speed.
class TimeManipulationService final : public ITimeManipulationService,
                                      public IGameInitializable,
                                      public Quor::QuorTime::TimeControl::IPausable,
                                      public Quor::Reactive::IDisposable,
                                      public std::enable_shared_from_this<TimeManipulationService> {
public:
    using SuperpowerStorage = Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>;
    using SessionStorage = Quor::MVRP::Storage::ISingletonStorage<Session::ISession>;

    // Made and registered with the pause manager.
    static std::shared_ptr<TimeManipulationService> Create(
        std::shared_ptr<Quor::QuorTime::TimeControl::ITimeManager> time,
        std::shared_ptr<Quor::QuorTime::TimeControl::IPause> pause, float fastForwardScale,
        std::shared_ptr<SuperpowerStorage> superpowers, std::shared_ptr<SessionStorage> sessions,
        std::shared_ptr<ITimeManipulationReporter> reporter);

    bool IsFastForwarded() const override;
    void FastForward() override;
    void SlowDown() override;
    void Reset() override;

    // Finds the local superpower; starts at normal speed.
    void Init() override;

    bool IsPaused() const override { return isPaused_; }
    void SetIsPaused(bool paused) override;

    // Leaves the pause manager.
    void Dispose() override;

private:
    TimeManipulationService() = default;
    void Report(TimeEventType event);

    std::shared_ptr<Quor::QuorTime::TimeControl::ITimeManager> time_;
    std::shared_ptr<Quor::QuorTime::TimeControl::IPause> pause_;
    float fastForwardScale_ = 1.0f;
    std::shared_ptr<SuperpowerStorage> superpowers_;
    std::shared_ptr<SessionStorage> sessions_;
    std::shared_ptr<ITimeManipulationReporter> reporter_;
    std::weak_ptr<Superpowers::ISuperpower> localSuperpower_;
    bool isPaused_ = false;
    bool registered_ = false;
};

}  // namespace Quorvel::Game::TimeManipulation
