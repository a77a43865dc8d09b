/*
 * Watches the action storage for parent actions and follows the state of each one until it leaves.
 * A finished state only queues the action; OnUpdate does the disposing later, outside the state's
 * notification.
 */
#include "GameActions/GameActionCompositeController.h"
#include "reactive/Event.h"

#include <utility>

namespace Quorvel::GameActions {

GameActionCompositeController::GameActionCompositeController(
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<IGameAction>> storage,
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop)
    : storage_(std::move(storage)), loop_(std::move(loop)) {
    added_ = storage_->Added().Subscribe(
        [this](const std::shared_ptr<IGameAction>& action) { OnActionAdded(action); });
    removed_ = storage_->Removed().Subscribe(
        [this](const std::shared_ptr<IGameAction>& action) { OnActionRemoved(action); });
    loop_->Subscribe(*this);
    // A copy: setting up a composite may finish it, and nothing here may change the list.
    auto existing =
        std::vector<std::shared_ptr<IGameAction>>(storage_->Entities().begin(), storage_->Entities().end());
    for (const auto& action : existing) {
        OnActionAdded(action);
    }
}

GameActionCompositeController::~GameActionCompositeController() {
    Dispose();
    // Detach follows Dispose, which has already ended the update subscription.
    loop_->Detach(*this);
}

void GameActionCompositeController::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    stateSubscriptions_.Clear();
    added_.Dispose();
    removed_.Dispose();
    loop_->Unsubscribe(*this);
}

void GameActionCompositeController::OnActionAdded(const std::shared_ptr<IGameAction>& action) {
    if (!action->IsParent()) {
        return;
    }
    // Held weakly so that the subscription does not keep its own action alive.
    std::weak_ptr<IGameAction> weak = action;
    stateSubscriptions_.Renew(action.get()) +=
        action->GetProperty<GameActionState>("State").Subscribe([this, weak](const GameActionState& state) {
            if (IsFinished(state)) {
                if (auto finished = weak.lock()) {
                    disposalQueue_.push_back(std::move(finished));
                }
            }
        });
    // Comes after the subscription, so that a composite finishing during its setup is still
    // queued.
    action->OnAddedToStorage();
}

void GameActionCompositeController::OnActionRemoved(const std::shared_ptr<IGameAction>& action) {
    stateSubscriptions_.End(action.get());
}

void GameActionCompositeController::OnUpdate(float) {
    // Disposing may finish further composites and lengthen the queue. The index and the size read
    // afresh cover those too, and moving the pointer out first keeps it valid if the vector
    // reallocates.
    for (std::size_t i = 0; i < disposalQueue_.size(); ++i) {
        auto finished = std::move(disposalQueue_[i]);
        finished->Dispose();
    }
    disposalQueue_.clear();
}

}  // namespace Quorvel::GameActions
