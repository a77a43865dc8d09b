#pragma once

#include <memory>
#include <vector>

#include "GameActions/IGameAction.h"
#include "GameActions/ProgressProperty.h"
#include "Serialization/PropertySerializationFactory.h"
#include "mvrp/Model/SingleProperty.h"
#include "mvrp/Serialization/SerializableModel.h"
#include "reactive/KeyedSubscriptions.h"
#include "reactive/ValueEquals.h"

namespace Quorvel::GameActions {

// A timed action. A plain action completes when its progress reaches 1. A composite (one
// with inner actions) runs its children one after another: only the running child is
// active, the parent mirrors that child's progress and type, and it completes after its
// last child. Disposing a composite disposes its children.
//
// Saved entries, in this order: "Duration", "SpeedMultiplier", "Progress" (through the
// guarded setter), "Type", "State" (guarded), "IsChild", "InnerActions" (ids),
// "_currentIndex", "IsActive", "Owner". Progress and State come before IsActive so an
// inactive child still gets them back; Owner comes last so the entries before it keep
// their places.
class GameActionModel final
    : public Quor::MVRP::Serialization::SerializableModel<GameActionModel, IGameAction> {
public:
    using ReferenceFactory = Serialization::IPropertySerializationFactory<IGameAction>;

    // Without `references` (an action outside any match) the inner actions cannot be read back.
    explicit GameActionModel(int id = 0, int owner = 0, float duration = 0.0f,
                             GameActionType type = static_cast<GameActionType>(0),
                             GameActionList innerActions = {}, bool isChild = false,
                             const std::shared_ptr<ReferenceFactory>& references = nullptr);
    ~GameActionModel() override;

    int Owner() const override { return owner_; }
    float Duration() const override { return duration_; }
    float SpeedMultiplier() const override { return _speedMultiplier.Value(); }
    void SetSpeedMultiplier(float value) override { _speedMultiplier.SetValue(value); }
    GameActionType Type() const override { return type_; }
    float Progress() const override { return _progress.Value(); }
    void SetProgress(float value) override {
        if (State() != GameActionState::Started || !IsActive()) {
            return;
        }
        SetRunningProgress(value);
    }
    // SetProgress for a caller that already knows the action is Started and active.
    void SetRunningProgress(float value) {
        SetProgressValue(value);
        if (value >= 1.0f) {
            ProgressToNextAction();
        }
    }
    // SetRunningProgress for a value below 1 that nothing observes (no observer or handler,
    // here or on a following composite that takes it): the value goes into `hold`, which
    // keeps it for both cells from then on. False, changing nothing, when the setter has more
    // to do. `runningFollower` is the following composite when the caller knows it to be
    // Started and active, so that its state need not be read.
    bool HoldUnwatchedProgress(HeldProgress& hold, float value, const GameActionModel* runningFollower) {
        if (!(value < 1.0f) || !_progress.Unwatched() || _progress.IsHeld()) {
            return false;
        }
        GameActionModel* follower = follower_;
        if (follower != nullptr) {
            // Held together only from a step the composite takes, so both cells agree.
            if (_progress.IsDisposed() || Quor::Reactive::ValueEquals<float>{}(_progress.Value(), value) ||
                (follower != runningFollower &&
                 !(follower->State() == GameActionState::Started && follower->IsActive())) ||
                follower->follower_ != nullptr || !follower->_progress.Unwatched() ||
                follower->_progress.IsHeld()) {
                return false;
            }
            follower->_progress.Hold(hold);
        }
        _progress.Hold(hold);
        hold.value = value;
        hold.held = true;
        return true;
    }
    // Takes a held progress back into this action's cell and its composite's.
    void ReleaseHeldProgress() {
        _progress.Release();
        if (follower_ != nullptr) {
            follower_->_progress.Release();
        }
    }
    bool IsActive() const override { return _isActive.Value(); }
    void SetIsActive(bool value) override { _isActive.SetValue(value); }
    GameActionState State() const override { return _state.Value(); }
    void SetState(GameActionState value) override;
    const GameActionCollection& InnerActions() const override { return *innerActions_; }
    bool IsParent() const override { return !innerActions_->Empty(); }
    bool IsChild() const override { return isChild_; }
    std::shared_ptr<IGameAction> WhenType(GameActionType mask) override;
    void Pause(bool isPaused) override;
    void Interrupt() override;
    void OnAddedToStorage() override;

    // The composite following this action's progress, if any.
    const GameActionModel* Follower() const { return follower_; }

    // The index of the running child among the inner actions.
    int CurrentIndex() const { return currentIndex_; }

    Quor::MVRP::Model::SingleProperty<float> _speedMultiplier{1.0f};
    ProgressProperty _progress{0.0f};

private:
    // The composite following this action's progress, if any.
    GameActionModel* follower_ = nullptr;

public:
    Quor::MVRP::Model::SingleProperty<bool> _isActive{true};
    Quor::MVRP::Model::SingleProperty<GameActionState> _state{GameActionState::Started};

private:
    // Sets the progress cell; the composite following this action takes up every new value
    // after the cell's observers, as an observer of its own would.
    void SetProgressValue(float value) {
        if (follower_ == nullptr) {
            _progress.SetValue(value);
            return;
        }
        const bool emits =
            !Quor::Reactive::ValueEquals<float>{}(_progress.Value(), value) && !_progress.IsDisposed();
        _progress.SetValue(value);
        if (emits && follower_ != nullptr) {
            follower_->SetProgress(_progress.Value());
        }
    }
    void Follow(GameActionModel& child);
    void Unfollow();
    void ProgressToNextAction();
    void SetupCurrentAction();
    void ReleaseSubscriptions(const IGameAction* child);
    void OnDisposing();
    void BuildSavedEntries(const std::shared_ptr<ReferenceFactory>& references);

    int owner_;
    float duration_;
    GameActionType type_;
    std::shared_ptr<GameActionCollection> innerActions_;
    bool isChild_;
    std::shared_ptr<IGameAction> currentAction_;
    int currentIndex_ = 0;
    // What the parent watches on a child (its state, and its progress unless followed below).
    Quor::Reactive::KeyedSubscriptions<const IGameAction*> actionSubscriptions_;
    // The running child this composite follows directly (it is this action's follower_): a
    // step of a running child then costs no observer call.
    GameActionModel* followed_ = nullptr;
};

}  // namespace Quorvel::GameActions
