#pragma once

#include <memory>
#include <vector>

#include "GameActions/IGameAction.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"
#include "reactive/KeyedSubscriptions.h"
#include "reactive/Subscription.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::GameActions {

// Sets up every composite that enters the action storage and disposes finished
// composites, with their children, at the start of the next frame (in real time, so
// also while the game is paused).
class GameActionCompositeController final : public Quor::QuorTime::Update::IUpdateable,
                                            public Quor::Reactive::IDisposable {
public:
    GameActionCompositeController(std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<IGameAction>> storage,
                                  std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop);
    ~GameActionCompositeController() override;
    GameActionCompositeController(const GameActionCompositeController&) = delete;
    GameActionCompositeController& operator=(const GameActionCompositeController&) = delete;

    void OnUpdate(float deltaTime) override;
    int UpdatePriority() const override { return 0; }
    void Dispose() override;

private:
    void OnActionAdded(const std::shared_ptr<IGameAction>& action);
    void OnActionRemoved(const std::shared_ptr<IGameAction>& action);

    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<IGameAction>> storage_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    std::vector<std::shared_ptr<IGameAction>> disposalQueue_;
    Quor::Reactive::KeyedSubscriptions<const IGameAction*> stateSubscriptions_;
    Quor::Reactive::Subscription added_;
    Quor::Reactive::Subscription removed_;
    bool disposed_ = false;
};

}  // namespace Quorvel::GameActions
