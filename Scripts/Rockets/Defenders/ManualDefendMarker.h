#pragma once

#include <memory>
#include <vector>

#include "Game/Match/IGameSession.h"
#include "Nations/INation.h"
#include "Rockets/Defenders/IDefenseService.h"
#include "Rockets/Defenders/IManualDefendMarker.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Rockets::Defenders {

// Keeps the match's possible defend targets equal to the union of the enabled nations' possible
// targets, every real-time frame while enabled, changing the list only by what came and went.
class ManualDefendMarker final : public IManualDefendMarker,
                                 public Quor::QuorTime::Update::IUpdateable,
                                 public Quor::Reactive::IDisposable {
public:
    using SessionStorage = Quor::MVRP::Storage::ISingletonStorage<Game::Session::IGameSession>;

    ManualDefendMarker(std::shared_ptr<IDefenseService> service, std::shared_ptr<SessionStorage> sessions,
                       std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop);
    ~ManualDefendMarker() override;
    ManualDefendMarker(const ManualDefendMarker&) = delete;
    ManualDefendMarker& operator=(const ManualDefendMarker&) = delete;

    void Enable(const std::shared_ptr<Nations::INation>& defendNation) override;
    void DisableAll() override;
    void OnUpdate(float deltaTime) override;
    void Dispose() override;

private:
    std::shared_ptr<IDefenseService> service_;
    std::shared_ptr<SessionStorage> sessions_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    std::vector<std::weak_ptr<Nations::INation>> nations_;
    IDefenseService::OffenderList found_;
    // What the previous frame found, in the order it was found.
    IDefenseService::OffenderList previous_;
};

}  // namespace Quorvel::Rockets::Defenders
