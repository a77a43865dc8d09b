#pragma once

#include <memory>

#include "Audio/GameplayAudioSettings.h"
#include "Game/StateOfWar/IStateOfWar.h"
#include "Rockets/Offenders/IOffender.h"
#include "Rockets/Offenders/IOffensiveRocketsController.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Audio {

// When the drama phase of the music starts and ends: a Dravel strike that leaves at least
// the critical number of rockets in flight starts it (not while one runs) for the authored
// longest time; it counts down in real time (also while paused) and ends at the first frame
// with its time used up or no rocket in flight. A continued match saved during drama counts
// on from where it was.
class GameplayMusicController final : public Quor::QuorTime::Update::IUpdateable,
                                      public Quor::Reactive::IDisposable {
public:
    using StateOfWarStorage = Quor::MVRP::Storage::ISingletonStorage<Game::StateOfWar::IStateOfWar>;
    using OffenderStorage = Quor::MVRP::Storage::IEntitiesStorage<Rockets::Offenders::IOffender>;

    GameplayMusicController(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop,
                            GameplayAudioSettings settings, std::shared_ptr<StateOfWarStorage> statesOfWar,
                            std::shared_ptr<OffenderStorage> offenders,
                            std::shared_ptr<Rockets::Offenders::IDravelNotifier> dravel);
    ~GameplayMusicController() override;

    void OnUpdate(float deltaTime) override;
    void Dispose() override;
    bool IsCounting() const { return counting_; }

private:
    void OnStateOfWar(const std::shared_ptr<Game::StateOfWar::IStateOfWar>& stateOfWar);
    void OnDravel();
    void StartCounting();
    void StopCounting();

    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    GameplayAudioSettings settings_;
    std::shared_ptr<StateOfWarStorage> statesOfWar_;
    std::shared_ptr<OffenderStorage> offenders_;
    std::shared_ptr<Rockets::Offenders::IDravelNotifier> dravel_;
    std::weak_ptr<Game::StateOfWar::IStateOfWar> stateOfWar_;
    Quor::Reactive::Subscription added_;
    Quor::Reactive::Subscription launched_;
    bool counting_ = false;
};

}  // namespace Quorvel::Audio
