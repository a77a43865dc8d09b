#pragma once

#include <memory>

#include "Game/Ending/IMatchResultReporter.h"
#include "Game/IGameInitializable.h"
#include "Game/IMatchEnd.h"
#include "Game/Match/IGameSession.h"
#include "Game/StateOfWar/IStateOfWar.h"
#include "PersistentData/PersistentGameSave.h"
#include "mvrp/Storage/IStorage.h"
#include "persistent-data/IPersistentDataAccess.h"
#include "reactive/CompositeDisposable.h"
#include "reactive/IDisposable.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::Game::Ending {

// Ends the match: Lose when the local superpower falls, Win when the last living opponent
// falls, TrueWin when, while peace is still possible, no superpower holds a rocket (polled
// about once a second of game time; the poll stops for good once peace is not possible).
// The end is reported once: the first report clears the saved match and drops every watch,
// so a fall in the game time that runs on after it reports nothing more.
class MatchEndTracker final : public IGameInitializable,
                              public IMatchEnd,
                              public Quor::QuorTime::Update::IUpdateable,
                              public Quor::Reactive::IDisposable {
public:
    static constexpr float POLL_INTERVAL = 1.0f;

    using SessionStorage = Quor::MVRP::Storage::ISingletonStorage<Session::IGameSession>;
    using StateOfWarStorage = Quor::MVRP::Storage::ISingletonStorage<StateOfWar::IStateOfWar>;
    using GameSaveAccess = Quorvel::PersistentData::IPersistentDataAccess<PersistentData::PersistentGameSave>;

    MatchEndTracker(std::shared_ptr<IMatchResultReporter> reporter, std::shared_ptr<SessionStorage> sessions,
                    std::shared_ptr<StateOfWarStorage> stateOfWar, std::shared_ptr<GameSaveAccess> gameSave,
                    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop);
    ~MatchEndTracker() override;
    MatchEndTracker(const MatchEndTracker&) = delete;
    MatchEndTracker& operator=(const MatchEndTracker&) = delete;

    // Watches every player of the match, those added later too, and starts the poll.
    void Init() override;
    void OnUpdate(float deltaTime) override;
    int UpdatePriority() const override { return 0; }
    void Dispose() override;

    int LivingOpponents() const { return livingOpponents_; }
    bool HasEnded() const override { return ended_; }

private:
    void Watch(const std::shared_ptr<Session::IPlayer>& player);
    void OnPlayerDied(const std::shared_ptr<Session::IPlayer>& player);
    bool AnySuperpowerHoldsRockets() const;
    void StopPolling();
    void Report(Progression::GameResult result);

    std::shared_ptr<IMatchResultReporter> reporter_;
    std::shared_ptr<SessionStorage> sessions_;
    std::shared_ptr<StateOfWarStorage> stateOfWar_;
    std::shared_ptr<GameSaveAccess> gameSave_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    std::shared_ptr<Session::IGameSession> session_;
    Quor::Reactive::CompositeDisposable subscriptions_;
    int livingOpponents_ = 0;
    float pollTimer_ = 0.0f;
    bool polling_ = false;
    bool ended_ = false;
};

}  // namespace Quorvel::Game::Ending
