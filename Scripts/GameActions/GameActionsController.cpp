#include "GameActions/GameActionsController.h"

#include <cmath>
#include <utility>

#include "reactive/Event.h"

namespace Quorvel::GameActions {

namespace {
constexpr float TurboFactor = 100.0f;
}  // namespace

GameActionsController::GameActionsController(
    std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<IGameAction>> storage,
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop,
    const std::shared_ptr<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>& sessions)
    : storage_(std::move(storage)), loop_(std::move(loop)) {
    if (auto session = sessions ? sessions->Value() : nullptr) {
        if (const auto& description = session->GameSessionDescription()) {
            localSuperpowerId_ = description->SelectedSuperpower();
        }
    }
    loop_->SubscribeTimeDependant(*this);
    for (const auto& action : storage_->Entities()) {
        OnActionAdded(action);
    }
    added_ = storage_->Added().Subscribe(
        [this](const std::shared_ptr<IGameAction>& action) { OnActionAdded(action); });
    removed_ = storage_->Removed().Subscribe(
        [this](const std::shared_ptr<IGameAction>& action) { OnActionRemoved(action); });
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
    added_.Dispose();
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
        if (!action->IsParent()) {
            Step(action, deltaTime);
        }
    }
    for (std::size_t i = 0; i < disposalQueue_.size(); ++i) {
        auto finished = std::move(disposalQueue_[i]);
        finished->Dispose();
    }
    disposalQueue_.clear();
}

void GameActionsController::Step(const std::shared_ptr<IGameAction>& action, float deltaTime) {
    const double step = static_cast<double>(GetActionTurbo(*action)) * action->SpeedMultiplier() * deltaTime /
                        action->Duration();
    // 0/0 (no time passed for an instant action) would leave the progress NaN for good.
    if (!std::isnan(step) && !Advance(*action, step)) {
        return;
    }
    AttemptCallbacks(*action);
    if (IsFinished(action->State()) && !action->IsChild()) {
        disposalQueue_.push_back(action);
    }
}

bool GameActionsController::Advance(IGameAction& action, double step) {
    const float current = action.Progress();
    ExactProgress& exact = exact_[&action];
    const double wanted = (exact.stored == current ? exact.value : current) + step;
    action.SetProgress(static_cast<float>(wanted));
    // Looked up again: the setter's observers may have ended the action (and its entry).
    auto it = exact_.find(&action);
    if (it == exact_.end()) {
        return false;
    }
    const float stored = action.Progress();
    if (stored == static_cast<float>(wanted)) {
        it->second = {wanted, stored};
    } else if (!(stored == it->second.stored)) {
        it->second = {stored, stored};  // refused by the setter, or another value set meanwhile
    }
    return true;
}

void GameActionsController::AddCallback(const IGameAction& target, float progress,
                                        std::function<void()> callback) {
    auto& list = callbacks_[target.Id()];
    // Highest threshold first, popped from the back: a new callback goes in front of those at
    // its threshold, so callbacks at one threshold fire in the order they were registered.
    auto place = list.begin();
    while (place != list.end() && progress < place->Progress) {
        ++place;
    }
    list.insert(place, ActionCallback{progress, std::move(callback)});
}

void GameActionsController::AttemptCallbacks(const IGameAction& action) {
    const int id = action.Id();
    while (true) {
        // Looked up again each time: a callback may add callbacks or end the action.
        auto it = callbacks_.find(id);
        if (it == callbacks_.end() || it->second.empty() ||
            !(it->second.back().Progress <= action.Progress())) {
            return;
        }
        auto callback = std::move(it->second.back().Callback);
        it->second.pop_back();
        if (callback) {
            callback();
        }
    }
}

void GameActionsController::OnActionAdded(const std::shared_ptr<IGameAction>& action) {
    // Made as the action comes, in a frame that makes things anyway: a steady walk allocates
    // nothing, not even when every action ends at once.
    exact_.try_emplace(action.get());
    disposalQueue_.reserve(storage_->Entities().size());
}

void GameActionsController::OnActionRemoved(const std::shared_ptr<IGameAction>& action) {
    callbacks_.erase(action->Id());
    exact_.erase(action.get());
}

}  // namespace Quorvel::GameActions
