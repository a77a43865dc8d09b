#pragma once

#include <array>
#include <cstdint>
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
#include "GameActions/ProgressProperty.h"
#include "mvrp/Storage/IStorage.h"
#include "reactive/IDisposable.h"
#include "reactive/Subscription.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::GameActions {

class GameActionModel;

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
    // What the walk needs of one action, kept here in one array so that a step reads no
    // map and copies no shared pointer. The entry follows the action through watches on
    // its state, activity and speed; the progress is compared with the action's own at
    // every step, so a value set from outside is taken up. While nobody watches the
    // progress of a running action of the model kind (nor its composite's), the entry holds
    // it for the cells and a step touches nothing else.
    struct Hot {
        IGameAction* action = nullptr;  // null once the action left the storage
        double exact = 0.0;             // the progress in double precision, so float steps add up exactly
        // The progress as last seen (a different value was set from outside), or held for the cells.
        HeldProgress progress;
        float next = 0.0f;  // the lowest threshold of the callbacks still to fire; +inf for none
        float speed = 1.0f;
        float duration = 0.0f;
        bool parent : 1 = false;
        bool running : 1 = false;   // Started and active: the progress setter takes values
        bool finished : 1 = false;  // Completed or Cancelled
        bool child : 1 = false;
        bool model : 1 = false;  // a GameActionModel, kept in step by the watches
        // The step of a held action without turbo for the elapsed time `stepFor`, kept so that the
        // walk divides only when the frame's time, the speed or the duration changed.
        float stepFor = std::numeric_limits<float>::quiet_NaN();
        double step = 0.0;
    };
    // What a step outside the held path needs besides, by handle.
    struct Links {
        GameActionModel* model = nullptr;  // the action as the concrete model, or null
        // The action may be gone once it left the storage's list without a word.
        std::weak_ptr<Quor::MVRP::Model::IModel> alive;
        std::uint32_t followerHandle = ~std::uint32_t{0};  // the entry of its composite, when last looked up
    };
    using Handle = std::uint32_t;

    float GetActionTurbo(const IGameAction& action) const;
    // The step of a running action of the model kind when it only stores the new value
    // (from now on held here); false, having changed nothing, when it needs the whole setter.
    bool StepQuietly(Handle handle, float deltaTime);
    // The composite following an action when its entry here says it is Started and active
    // (every change of those is watched), else null.
    const GameActionModel* KnownRunning(Links& links, const GameActionModel& follower);
    // Takes every held progress back into its cells (before the array moves).
    void ReleaseHeldProgress();
    void ReleaseHeldProgress(const Links& links);
    // One action's step, callbacks and completion, with everything it may call.
    void Step(std::size_t index, IGameAction* action, float deltaTime);
    // The entry of the action at this place of the storage's list, brought in step with it.
    Handle EntryAt(std::size_t index, IGameAction* action);
    Handle CreateEntry(IGameAction* action);
    void Refresh(Handle handle);
    // Forgets the action of this entry; `disposing` when it leaves because it is disposed.
    void Release(Handle handle, bool disposing);
    // Rebuilds the walk order from the storage (never needed while the two go in step).
    void Resynchronize();
    void DropReleased();
    void AttemptCallbacks(Handle handle, const IGameAction& action);
    void OnActionRemoved(const std::shared_ptr<IGameAction>& action);

    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<IGameAction>> storage_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop_;
    std::optional<int> localSuperpowerId_;
    bool turbo_ = false;
    bool disposed_ = false;
    struct CallbackList {
        // Sorted from the highest threshold to the lowest: the next due one is last.
        std::vector<ActionCallback> Entries;
    };
    std::unordered_map<int, CallbackList> callbacks_;

    std::vector<Hot> hot_;                                              // by handle
    std::vector<Links> links_;                                          // by handle
    std::vector<std::array<Quor::Reactive::Subscription, 3>> watches_;  // by handle
    std::vector<Handle> order_;                                         // the storage's order, entry by entry
    std::vector<Handle> free_;
    std::unordered_map<const IGameAction*, Handle> handles_;
    std::size_t released_ = 0;  // entries in the walk order whose action left the storage

    std::vector<std::shared_ptr<IGameAction>> disposalQueue_;
    Quor::Reactive::Subscription removed_;
};

}  // namespace Quorvel::GameActions
