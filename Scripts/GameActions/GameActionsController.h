#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "GameActions/IActionCallbacksInput.h"
#include "GameActions/IGameAction.h"
#include "GameActions/IGameActionCheats.h"
#include "Game/Session/ISession.h"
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
// lowest threshold first; a finished top-level action is disposed after the walk.
class GameActionsController final : public Quor::QuorTime::Update::IUpdateable,
                                    public Quor::Reactive::IDisposable,
                                    public IActionCallbacksInput,
                                    public IGameActionCheats {
public:
    struct ActionCallback {
        float Progress;
        std::function<void()> Callback;

        // By threshold, ascending.
        friend bool operator<(const ActionCallback& a, const ActionCallback& b) { return a.Progress < b.Progress; }
    };

    // The turbo switch speeds up the actions of the local player's superpower, read once
    // here from the session's match description (none without a session or description).
    GameActionsController(std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<IGameAction>> storage,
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
    float GetActionTurbo(const IGameAction& action) const;
    void AttemptCallbacks(const IGameAction& action);
    void OnActionRemoved(const std::shared_ptr<IGameAction>& action);

    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<IGameAction>> storage_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    std::optional<int> localSuperpowerId_;
    bool turbo_ = false;
    bool disposed_ = false;
    struct CallbackList {
        // The lowest threshold, kept beside the list so a walk that fires nothing reads
        // only the map node.
        float Next = 0.0f;
        // Sorted from the highest threshold to the lowest: the next due one is last.
        std::vector<ActionCallback> Entries;
    };
    std::unordered_map<int, CallbackList> callbacks_;
    // Progress accumulated in double precision, so a run of float steps reaches its end in
    // the update it is due (ten 0.1 s steps of a 1 s action complete in the tenth).
    struct ExactProgress {
        float stored;
        double exact;
    };
    std::unordered_map<const IGameAction*, ExactProgress> exactProgress_;
    std::vector<std::shared_ptr<IGameAction>> disposalQueue_;
    Quor::Reactive::Subscription removed_;
};

}  // namespace Quorvel::GameActions
