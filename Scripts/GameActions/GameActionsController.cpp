#include "GameActions/GameActionsController.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quorvel::GameActions {

namespace {
constexpr float TurboFactor = 100.0f;
}

GameActionsController::GameActionsController(std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<IGameAction>> storage,
                                             std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop,
                                             const std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>& sessions)
    : storage_(std::move(storage)), loop_(std::move(loop)) {
    if (auto session = sessions ? sessions->Value() : nullptr) {
        if (const auto& description = session->GameSessionDescription()) {
            localSuperpowerId_ = description->SelectedSuperpower();
        }
    }
    loop_->SubscribeTimeDependant(*this);
    removed_ = storage_->Removed().Subscribe([this](const std::shared_ptr<IGameAction>& action) { OnActionRemoved(action); });
}

GameActionsController::~GameActionsController() {
    Dispose();
    loop_->Detach(*this);
}

void GameActionsController::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    loop_->UnsubscribeTimeDependant(*this);
    removed_.Dispose();
}

float GameActionsController::GetActionTurbo(const IGameAction& action) const {
    return turbo_ && localSuperpowerId_ && action.Owner() == *localSuperpowerId_ ? TurboFactor : 1.0f;
}

void GameActionsController::OnUpdate(float deltaTime) {
    const auto& entities = storage_->Entities();
    for (std::size_t i = 0; i < entities.size(); ++i) {
        // Held for the step: a callback may dispose the action and the storage let go of it.
        std::shared_ptr<IGameAction> action = entities[i];
        if (action->IsParent()) {
            continue;
        }
        const double step = static_cast<double>(GetActionTurbo(*action)) * action->SpeedMultiplier() * deltaTime /
                            action->Duration();
        // 0/0 (no time passed for an instant action) would leave the progress NaN for good.
        if (!std::isnan(step)) {
            const IGameAction* key = action.get();
            const float current = action->Progress();
            auto known = exactProgress_.find(key);
            // Set from outside since the last step (or new): start again from the stored value.
            const double exact =
                (known != exactProgress_.end() && known->second.stored == current ? known->second.exact : current) + step;
            const auto wanted = static_cast<float>(exact);
            action->SetProgress(wanted);
            // Look again: the setter's observers may have removed the action meanwhile.
            if (auto it = exactProgress_.find(key); it != exactProgress_.end() || !action->IsDisposing()) {
                const float now = action->Progress();
                // A paused, finished or inactive action ignored the value: do not run ahead.
                exactProgress_[key] = ExactProgress{now, now == wanted ? exact : static_cast<double>(now)};
            }
        }
        AttemptCallbacks(*action);
        if (IsFinished(action->State()) && !action->IsChild()) {
            disposalQueue_.push_back(std::move(action));
        }
    }
    for (std::size_t i = 0; i < disposalQueue_.size(); ++i) {
        auto finished = std::move(disposalQueue_[i]);
        finished->Dispose();
    }
    disposalQueue_.clear();
}

void GameActionsController::AddCallback(const IGameAction& target, float progress, std::function<void()> callback) {
    auto& list = callbacks_[target.Id()];
    list.Entries.push_back(ActionCallback{progress, std::move(callback)});
    if (list.Entries.size() > 1) {
        std::stable_sort(list.Entries.begin(), list.Entries.end(),
                         [](const ActionCallback& a, const ActionCallback& b) { return b < a; });
    }
    list.Next = list.Entries.back().Progress;
}

void GameActionsController::AttemptCallbacks(const IGameAction& action) {
    const int id = action.Id();
    while (true) {
        // Looked up again each time: a callback may add callbacks or end the action.
        auto it = callbacks_.find(id);
        if (it == callbacks_.end() || it->second.Entries.empty() || !(it->second.Next <= action.Progress())) {
            return;
        }
        auto& entries = it->second.Entries;
        auto callback = std::move(entries.back().Callback);
        entries.pop_back();
        if (!entries.empty()) {
            it->second.Next = entries.back().Progress;
        }
        if (callback) {
            callback();
        }
    }
}

void GameActionsController::OnActionRemoved(const std::shared_ptr<IGameAction>& action) {
    callbacks_.erase(action->Id());
    exactProgress_.erase(action.get());
}

}  // namespace Quorvel::GameActions
