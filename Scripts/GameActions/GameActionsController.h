#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Game/Session/ISession.h"
#include "GameActions/IActionCallbacksInput.h"
#include "GameActions/IGameAction.h"
#include "GameActions/IGameActionCheats.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::GameActions {

// Advances every action in game time and fires the progress callbacks.
//
// Each update walks the storage in its order, reading the count before every step (actions
// added meanwhile run in the same walk). A composite parent is skipped: it follows its
// running child. For every other action the progress grows by
// turbo x speed multiplier x elapsed game time / duration; then its due callbacks fire,
// lowest threshold first and one threshold's in registration order; a finished top-level
// action is disposed after the walk.
class GameActionsController final : public Quor::QuorTime::Update::IUpdateable,
                                    public Quor::Reactive::IDisposable,
                                    public IActionCallbacksInput,
                                    public IGameActionCheats {
public:
    struct ActionCallback {
        float Progress;
        std::function<void()> Callback;
    };

    // The turbo switch speeds up the actions of the local player's superpower, read once
    // here from the session's match description (none without a session or description).
    GameActionsController(
        std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<IGameAction>> storage,
        std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop,
        const std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>& sessions);
    ~GameActionsController() override;
    GameActionsController(const GameActionsController&) = delete;
    GameActionsController& operator=(const GameActionsController&) = delete;

    void OnUpdate(float deltaTime) override;
    int UpdatePriority() const override { return 0; }

    void AddCallback(const IGameAction& target, float progress, std::function<void()> callback) override;
    void SetTurbo(bool value) override { turbo_ = value; }

    void Dispose() override;

private:
    // An action's progress in double precision, so that float steps add up exactly, beside the
    // float it was stored as: a different value there was set from outside and is taken up.
    struct ExactProgress {
        double value = 0.0;
        float stored = std::numeric_limits<float>::quiet_NaN();
    };

    float GetActionTurbo(const IGameAction& action) const;
    // One action's step, callbacks and completion.
    void Step(const std::shared_ptr<IGameAction>& action, float deltaTime);
    // Adds `step` to the action's progress through its setter; false when the setter's
    // observers took the action out of the storage.
    bool Advance(IGameAction& action, double step);
    void AttemptCallbacks(const IGameAction& action);
    void OnActionAdded(const std::shared_ptr<IGameAction>& action);
    void OnActionRemoved(const std::shared_ptr<IGameAction>& action);

    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<IGameAction>> storage_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    std::optional<int> localSuperpowerId_;
    bool turbo_ = false;
    bool disposed_ = false;
    // By action id, sorted from the highest threshold to the lowest: the next due one is last.
    std::unordered_map<int, std::vector<ActionCallback>> callbacks_;
    // By action, for the actions of the storage.
    std::unordered_map<const IGameAction*, ExactProgress> exact_;
    std::vector<std::shared_ptr<IGameAction>> disposalQueue_;
    Quor::Reactive::Subscription added_;
    Quor::Reactive::Subscription removed_;
};

}  // namespace Quorvel::GameActions
