/*
 * Drives an action through its life: progress and state arrive through guarded setters, and
 * progress of 1 completes a plain action or moves a composite to its next child. OnAddedToStorage
 * starts a composite by watching the child at currentIndex_; that child's progress then flows into
 * the parent's SetProgress, which decides when to advance. Cancellation travels both ways between
 * a parent and its running child. Observers run inside the setters, so methods here can be
 * re-entered and keep local copies of currentAction_ around such calls.
 */
#include "GameActions/GameActionModel.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "Serialization/SavedReference.h"
#include "logging/QuorLog.h"

namespace Quorvel::GameActions {

using Quor::MVRP::Model::Single;
using Quorvel::Utilities::Logging::QuorLog;

GameActionModel::GameActionModel(int id, int owner, float duration, GameActionType type,
                                 GameActionList innerActions, bool isChild,
                                 const std::shared_ptr<ReferenceFactory>& references)
    : SerializableModel(id),
      owner_(owner),
      duration_(duration),
      type_(type),
      innerActions_(std::make_shared<GameActionCollection>(std::move(innerActions))),
      isChild_(isChild) {
    (void)AddDisposing([this](Quor::MVRP::Model::IModel&) { OnDisposing(); });
    BuildSavedEntries(references);
    RegisterDataStreams({Single("_speedMultiplier", &_speedMultiplier), Single("_progress", &_progress),
                         Single("_isActive", &_isActive), Single("_state", &_state)});
}

void GameActionModel::BuildSavedEntries(const std::shared_ptr<ReferenceFactory>& references) {
    namespace MS = Quor::MVRP::Serialization;
    Save("Duration", duration_);
    Save("SpeedMultiplier", _speedMultiplier);
    // Has to be read before State: SetProgress drops values unless the action is Started, as a
    // fresh model is, so an action paused at 0.4 gets its 0.4 back. A saved 1 raises currentIndex_
    // here, and the later _currentIndex entry overwrites that.
    Save({"Progress", [this] { return MS::Bytes::OfFloat(Progress()); },
          [this](MS::ByteArrayConverter& c) { SetProgress(c.ReadFloat()); }});
    Save({"Type", [this] { return MS::Bytes::OfInt(static_cast<std::int32_t>(type_)); },
          [this](MS::ByteArrayConverter& c) { type_ = GameActionTypeFromSaved(c.ReadInt()); }});
    Save({"State", [this] { return MS::Bytes::OfInt(static_cast<std::int32_t>(State())); },
          [this](MS::ByteArrayConverter& c) {
              SetState(Quor::QuorUtilities::DataUtilities::EnumUtils::FromInt<GameActionState>(c.ReadInt()));
          }});
    Save("IsChild", isChild_);
    Save(Serialization::SavedReferenceList<IGameAction>("InnerActions", references, innerActions_));
    Save("_currentIndex", currentIndex_);
    Save("IsActive", _isActive);
    Save("Owner", owner_);
}

void GameActionModel::SetProgress(float value) {
    if (State() != GameActionState::Started || !IsActive()) {
        return;
    }
    // Stored unclamped, and before the test below, so observers see the final value first. A
    // parent watching this child may complete and deactivate it during this call; the SetState
    // that follows here is then ignored.
    _progress.SetValue(value);
    if (value >= 1.0f) {
        ProgressToNextAction();
    }
}

void GameActionModel::SetState(GameActionState value) {
    if (!IsActive()) {
        return;
    }
    _state.SetValue(value);
}

// With two children, the first finish takes the index from 0 to 1 and starts the second; the next
// takes it to 2, which equals the count, and completes the parent. A plain action has count 0 and
// completes at once.
void GameActionModel::ProgressToNextAction() {
    if (currentAction_) {
        auto finished = currentAction_;
        actionSubscriptions_.End(finished.get());
        // Has to precede the deactivation, because SetState ignores an inactive action.
        finished->SetState(GameActionState::Completed);
        // Only the running step is active, as a composite rebuilt from a saved match has it.
        finished->SetIsActive(false);
    }
    ++currentIndex_;
    if (currentIndex_ >= 0 && static_cast<std::size_t>(currentIndex_) < innerActions_->Count()) {
        auto next = (*innerActions_)[static_cast<std::size_t>(currentIndex_)];
        currentAction_ = next;
        if (!next) {
            QuorLog::Error("The composite action " + ToString() + " has no child at step " +
                           std::to_string(currentIndex_) + " and is cancelled");
            currentAction_ = nullptr;
            Interrupt();
            return;
        }
        // Takes the parent from 1 back to the new child's progress. If that is already 1 or more,
        // this call advances again, and going on would overwrite the newer child's type and watch.
        SetProgress(next->Progress());
        if (currentAction_ != next) {
            return;  // the child was already done and the parent moved past it
        }
        type_ = next->Type();
        SetupCurrentAction();
    } else {
        currentAction_ = nullptr;
        SetState(GameActionState::Completed);
    }
}

// Both subscriptions sit under the child's address, so a single End drops them together.
void GameActionModel::SetupCurrentAction() {
    auto child = currentAction_;
    auto& held = actionSubscriptions_.At(child.get());
    held.Add(child->GetProperty<GameActionState>("State").Subscribe([this](const GameActionState& state) {
        if (state == GameActionState::Cancelled) {
            Interrupt();
        }
    }));
    held.Add(child->GetProperty<float>("Progress").Subscribe([this](const float& progress) {
        SetProgress(progress);
    }));
    child->SetIsActive(true);
}

// The action's own type is tested first, so a composite that has taken over a matching child's
// type returns itself. Otherwise the first matching direct child is returned, whether running,
// waiting or finished.
std::shared_ptr<IGameAction> GameActionModel::WhenType(GameActionType mask) {
    if (SharesFlag(type_, mask)) {
        return std::static_pointer_cast<IGameAction>(shared_from_this());
    }
    for (const auto& child : *innerActions_) {
        if (child && SharesFlag(child->Type(), mask)) {
            return child;
        }
    }
    return nullptr;
}

void GameActionModel::Pause(bool isPaused) {
    const auto from = isPaused ? GameActionState::Started : GameActionState::Paused;
    const auto to = isPaused ? GameActionState::Paused : GameActionState::Started;
    // Makes a repeated pause or resume do nothing and keeps a finished action from being revived.
    if (State() != from) {
        return;
    }
    if (currentAction_) {
        currentAction_->SetState(to);
    }
    SetState(to);
}

void GameActionModel::Interrupt() {
    // Also ends the recursion: a child cancelled below calls back into its parent, whose second
    // pass finds that child finished. Inactive children keep their state, since SetState ignores
    // them.
    if (IsFinished(State())) {
        return;
    }
    // A copy: a child's cancellation re-enters here through the parent's watch.
    auto children = innerActions_->Items();
    for (const auto& child : children) {
        if (child) {
            child->Interrupt();
        }
    }
    SetState(GameActionState::Cancelled);
}

void GameActionModel::OnAddedToStorage() {
    if (!IsParent()) {
        return;
    }
    for (const auto& child : *innerActions_) {
        if (child) {
            child->SetIsActive(false);
        }
    }
    if (!currentAction_) {
        if (currentIndex_ >= 0 && static_cast<std::size_t>(currentIndex_) >= innerActions_->Count()) {
            return;  // saved after it finished: nothing runs any more
        }
        // The negative test comes first, so an index of -1 is never cast to a huge unsigned
        // position.
        if (currentIndex_ < 0 || !(*innerActions_)[static_cast<std::size_t>(currentIndex_)]) {
            QuorLog::Error("The composite action " + ToString() + " has no child at step " +
                           std::to_string(currentIndex_) + " and is cancelled");
            SetState(GameActionState::Cancelled);
            return;
        }
        currentAction_ = (*innerActions_)[static_cast<std::size_t>(currentIndex_)];
    }
    auto child = currentAction_;
    SetProgress(child->Progress());
    // If the child was already done, SetProgress has moved on and set up its successor, so setting
    // up here would watch the wrong child.
    if (currentAction_ == child) {
        SetupCurrentAction();
    }
}

void GameActionModel::OnDisposing() {
    auto children = innerActions_->Items();
    for (const auto& child : children) {
        if (child) {
            child->Dispose();
        }
    }
    actionSubscriptions_.Clear();
    currentAction_ = nullptr;
}

}  // namespace Quorvel::GameActions
