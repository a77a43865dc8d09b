#include "GameActions/GameActionsController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "GameActions/GameActionModel.h"
#include "reactive/Event.h"

namespace Quorvel::GameActions {

namespace {
constexpr float TurboFactor = 100.0f;
constexpr float NoCallback = std::numeric_limits<float>::infinity();

// Direct calls on the concrete model, virtual ones on any other action.
template <class F>
decltype(auto) Visit(IGameAction* action, GameActionModel* model, F&& f) {
    return model != nullptr ? f(*model) : f(*action);
}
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
    removed_.Dispose();
    watches_.clear();
    ReleaseHeldProgress();
}

float GameActionsController::GetActionTurbo(const IGameAction& action) const {
    return turbo_ && localSuperpowerId_ && action.Owner() == *localSuperpowerId_ ? TurboFactor : 1.0f;
}

bool GameActionsController::StepQuietly(Handle handle, float deltaTime) {
    Hot& entry = hot_[handle];
    Links& links = links_[handle];
    GameActionModel& model = *links.model;
    const float turbo = turbo_ ? GetActionTurbo(model) : 1.0f;
    const double step = static_cast<double>(turbo) * entry.speed * deltaTime / entry.duration;
    if (std::isnan(step)) {
        return false;
    }
    const float current = model.Progress();
    // Set from outside since the last step: start again from the stored value.
    const double exact = (entry.progress.value == current ? entry.exact : current) + step;
    const auto wanted = static_cast<float>(exact);
    // No callback due, not complete, nobody told: the setter would only store the value.
    const GameActionModel* follower = model.Follower();
    const GameActionModel* running = follower != nullptr ? KnownRunning(links, *follower) : nullptr;
    if (!(wanted < entry.next) || !model.HoldUnwatchedProgress(entry.progress, wanted, running)) {
        return false;
    }
    entry.exact = exact;
    return true;
}

const GameActionModel* GameActionsController::KnownRunning(Links& links, const GameActionModel& follower) {
    Handle handle = links.followerHandle;
    if (handle >= hot_.size() || links_[handle].model != &follower) {
        auto known = handles_.find(static_cast<const IGameAction*>(&follower));
        if (known == handles_.end()) {
            return nullptr;
        }
        handle = known->second;
        links.followerHandle = handle;
    }
    return hot_[handle].running ? &follower : nullptr;
}

void GameActionsController::ReleaseHeldProgress() {
    for (const Links& links : links_) {
        ReleaseHeldProgress(links);
    }
}

void GameActionsController::ReleaseHeldProgress(const Links& links) {
    // A model that is gone let go of everything it held when it went.
    if (links.model != nullptr && !links.alive.expired()) {
        links.model->ReleaseHeldProgress();
    }
}

void GameActionsController::OnUpdate(float deltaTime) {
    if (released_ > 0) {
        DropReleased();
    }
    const auto& entities = storage_->Entities();
    // Only a step that calls out (observers, callbacks, another kind of action) can change
    // the list, so the count is read again after those.
    std::size_t count = entities.size();
    auto at = entities.begin();
    bool moved = false;  // the list changed under `at`
    for (std::size_t i = 0; i < count; ++i) {
        if (moved) {
            at = entities.begin() + static_cast<std::ptrdiff_t>(i);
            moved = false;
        }
        IGameAction* action = (at++)->get();
        if (i < order_.size()) [[likely]] {
            const Handle handle = order_[i];
            Hot& entry = hot_[handle];
            if (entry.action == action && entry.model) [[likely]] {
                if (entry.progress.held) [[likely]] {
                    // Held: running, nobody watches, the value here is the cells' own.
                    double step;
                    if (turbo_) [[unlikely]] {
                        step = static_cast<double>(GetActionTurbo(*action)) * entry.speed * deltaTime /
                               entry.duration;
                    } else {
                        if (!(entry.stepFor == deltaTime)) [[unlikely]] {
                            entry.step = 1.0 * entry.speed * deltaTime / entry.duration;
                            entry.stepFor = deltaTime;
                        }
                        step = entry.step;
                    }
                    const double exact = entry.exact + step;
                    const auto wanted = static_cast<float>(exact);
                    // Not NaN, no callback due, not complete: only the value changes.
                    if (wanted < entry.next && wanted < 1.0f) [[likely]] {
                        entry.progress.value = wanted;
                        entry.exact = exact;
                        continue;
                    }
                } else if (entry.parent || (!entry.running && !entry.finished && entry.next == NoCallback &&
                                            !(entry.next <= entry.progress.value))) {
                    // A composite follows its child; an idle action with nothing due or to end waits.
                    continue;
                } else if (entry.running && StepQuietly(handle, deltaTime)) {
                    continue;
                }
            }
        }
        Step(i, action, deltaTime);
        count = entities.size();
        moved = true;
    }
    for (std::size_t i = 0; i < disposalQueue_.size(); ++i) {
        auto finished = std::move(disposalQueue_[i]);
        finished->Dispose();
    }
    disposalQueue_.clear();
}

void GameActionsController::Step(std::size_t i, IGameAction* action, float deltaTime) {
    const auto& entities = storage_->Entities();
    const Handle handle =
        i < order_.size() && hot_[order_[i]].action == action ? order_[i] : EntryAt(i, action);
    GameActionModel* model = links_[handle].model;
    if (model == nullptr) {
        Refresh(handle);  // nothing watches another kind of action: read it at every step
    } else {
        model->ReleaseHeldProgress();  // the setter takes over
    }
    const Hot& entry = hot_[handle];
    if (entry.parent) {
        return;
    }
    float progress = entry.progress.value;
    if (entry.running) {
        const float turbo = turbo_ ? GetActionTurbo(*action) : 1.0f;
        const double step = static_cast<double>(turbo) * entry.speed * deltaTime / entry.duration;
        // 0/0 (no time passed for an instant action) would leave the progress NaN for good.
        if (!std::isnan(step)) {
            const float current = Visit(action, model, [](auto& a) { return a.Progress(); });
            // Set from outside since the last step: start again from the stored value.
            const double exact = (entry.progress.value == current ? entry.exact : current) + step;
            const auto wanted = static_cast<float>(exact);
            if (model != nullptr) {
                model->SetRunningProgress(wanted);  // running: the watches keep the entry in step
            } else {
                action->SetProgress(wanted);
            }
            // The setter's observers may have removed the action meanwhile.
            if (hot_[handle].action == nullptr) {
                return;
            }
            progress = Visit(action, model, [](auto& a) { return a.Progress(); });
            Hot& updated = hot_[handle];
            updated.progress.value = progress;
            updated.exact = progress == wanted ? exact : static_cast<double>(progress);
        }
    } else if (entry.next != NoCallback) {
        progress = Visit(action, model, [](auto& a) { return a.Progress(); });
    }
    if (hot_[handle].next <= progress) {
        // Held while its callbacks run: one may dispose it and the storage let go of it.
        std::shared_ptr<IGameAction> held = entities[i];
        AttemptCallbacks(handle, *held);
        if (hot_[handle].action != action) {
            return;
        }
    }
    if (hot_[handle].finished && !hot_[handle].child) {
        if (i < entities.size() && entities[i].get() == action) {
            disposalQueue_.push_back(entities[i]);
        } else if (auto it = std::find_if(entities.begin(), entities.end(),
                                          [action](const auto& e) { return e.get() == action; });
                   it != entities.end()) {
            disposalQueue_.push_back(*it);
        }
    }
}

GameActionsController::Handle GameActionsController::EntryAt(std::size_t index, IGameAction* action) {
    while (index < order_.size()) {
        const Handle handle = order_[index];
        if (hot_[handle].action == action) {
            return handle;
        }
        if (hot_[handle].action != nullptr) {
            Resynchronize();
            return order_[index];
        }
        // Actions that left the storage since: their places closed up in the list too.
        std::size_t end = index;
        while (end < order_.size() && hot_[order_[end]].action == nullptr) {
            free_.push_back(order_[end]);
            ++end;
        }
        order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(index),
                     order_.begin() + static_cast<std::ptrdiff_t>(end));
        released_ -= std::min(released_, end - index);
    }
    if (handles_.contains(action)) {
        Resynchronize();
        return order_[index];
    }
    const Handle handle = CreateEntry(action);
    order_.push_back(handle);
    return handle;
}

GameActionsController::Handle GameActionsController::CreateEntry(IGameAction* action) {
    Handle handle;
    if (!free_.empty()) {
        handle = free_.back();
        free_.pop_back();
    } else {
        if (hot_.size() == hot_.capacity()) {
            ReleaseHeldProgress();  // the cells point into the array
        }
        handle = static_cast<Handle>(hot_.size());
        hot_.emplace_back();
        links_.emplace_back();
        watches_.emplace_back();
        // Every entry may be free, or its action end, at once: neither list grows in an update.
        free_.reserve(hot_.capacity());
        disposalQueue_.reserve(hot_.capacity());
    }
    Hot& entry = hot_[handle];
    entry = Hot{};
    entry.action = action;
    links_[handle] = Links{};
    GameActionModel* model = dynamic_cast<GameActionModel*>(action);
    links_[handle].model = model;
    if (model != nullptr) {
        links_[handle].alive = model->weak_from_this();
    }
    entry.model = model != nullptr;
    entry.progress.value = action->Progress();
    entry.exact = entry.progress.value;
    auto known = callbacks_.find(action->Id());
    entry.next = known != callbacks_.end() && !known->second.Entries.empty()
                     ? known->second.Entries.back().Progress
                     : NoCallback;
    Refresh(handle);
    if (model != nullptr) {
        auto refresh = [this, handle] { Refresh(handle); };
        watches_[handle] = {model->_state.ValueChanged().Subscribe(refresh),
                            model->_isActive.ValueChanged().Subscribe(refresh),
                            model->_speedMultiplier.ValueChanged().Subscribe(refresh)};
    }
    handles_[action] = handle;
    return handle;
}

void GameActionsController::Refresh(Handle handle) {
    Hot& entry = hot_[handle];
    if (entry.action == nullptr) {
        return;
    }
    GameActionModel* model = links_[handle].model;
    if (model != nullptr) {
        // The state, activity or speed changed: whatever this entry or a child's holds goes
        // back to the cells, and the next step decides afresh.
        model->ReleaseHeldProgress();
    }
    Visit(entry.action, model, [&entry](const auto& a) {
        entry.parent = a.IsParent();
        entry.child = a.IsChild();
        entry.speed = a.SpeedMultiplier();
        entry.duration = a.Duration();
        entry.stepFor = std::numeric_limits<float>::quiet_NaN();
        const GameActionState state = a.State();
        entry.running = state == GameActionState::Started && a.IsActive();
        entry.finished = IsFinished(state);
        const float progress = a.Progress();
        if (!(progress == entry.progress.value)) {
            entry.progress.value = progress;
            entry.exact = progress;
        }
    });
}

void GameActionsController::Release(Handle handle, bool disposing) {
    for (auto& watch : watches_[handle]) {
        // A disposed action's cells tell nobody once its disposal is through, and until then a
        // change finds this entry empty: its watches end with it instead of leaving one by one.
        if (disposing) {
            watch.Release();
        } else {
            watch.Dispose();
        }
    }
    ReleaseHeldProgress(links_[handle]);
    hot_[handle].action = nullptr;
    hot_[handle].model = false;
    links_[handle] = Links{};
}

void GameActionsController::Resynchronize() {
    const auto& entities = storage_->Entities();
    std::vector<Handle> order;
    order.reserve(entities.size());
    for (const auto& entity : entities) {
        auto known = handles_.find(entity.get());
        order.push_back(known != handles_.end() ? known->second : CreateEntry(entity.get()));
    }
    std::vector<bool> kept(hot_.size(), false);
    for (Handle handle : order) {
        kept[handle] = true;
    }
    for (Handle handle : order_) {
        if (kept[handle]) {
            continue;
        }
        kept[handle] = true;  // once, should it stand twice
        if (hot_[handle].action != nullptr) {
            handles_.erase(hot_[handle].action);
            Release(handle, false);
        }
        free_.push_back(handle);
    }
    order_ = std::move(order);
    released_ = 0;
}

void GameActionsController::DropReleased() {
    std::erase_if(order_, [this](Handle handle) {
        if (hot_[handle].action != nullptr) {
            return false;
        }
        free_.push_back(handle);
        return true;
    });
    released_ = 0;
}

void GameActionsController::AddCallback(const IGameAction& target, float progress,
                                        std::function<void()> callback) {
    auto& list = callbacks_[target.Id()];
    list.Entries.push_back(ActionCallback{progress, std::move(callback)});
    if (list.Entries.size() > 1) {
        std::stable_sort(list.Entries.begin(), list.Entries.end(),
                         [](const ActionCallback& a, const ActionCallback& b) { return b < a; });
    }
    if (auto known = handles_.find(&target); known != handles_.end()) {
        hot_[known->second].next = list.Entries.back().Progress;
    }
}

void GameActionsController::AttemptCallbacks(Handle handle, const IGameAction& action) {
    const int id = action.Id();
    while (true) {
        // Looked up again each time: a callback may add callbacks or end the action.
        auto it = callbacks_.find(id);
        const bool any = it != callbacks_.end() && !it->second.Entries.empty();
        if (hot_[handle].action == &action) {
            hot_[handle].next = any ? it->second.Entries.back().Progress : NoCallback;
        }
        if (!any || !(it->second.Entries.back().Progress <= action.Progress())) {
            return;
        }
        auto& entries = it->second.Entries;
        auto callback = std::move(entries.back().Callback);
        entries.pop_back();
        if (callback) {
            callback();
        }
    }
}

void GameActionsController::OnActionRemoved(const std::shared_ptr<IGameAction>& action) {
    callbacks_.erase(action->Id());
    if (auto known = handles_.find(action.get()); known != handles_.end()) {
        Release(known->second, action->IsDisposing());
        handles_.erase(known);
        ++released_;
    }
}

}  // namespace Quorvel::GameActions
