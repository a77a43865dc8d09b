#pragma once

#include <memory>
#include <vector>

#include "GameActions/IGameAction.h"
#include "Serialization/PropertySerializationFactory.h"
#include "mvrp/Model/SingleProperty.h"
#include "mvrp/Serialization/SerializableModel.h"
#include "reactive/KeyedSubscriptions.h"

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

    int Owner() const override { return owner_; }
    float Duration() const override { return duration_; }
    float SpeedMultiplier() const override { return _speedMultiplier.Value(); }
    void SetSpeedMultiplier(float value) override { _speedMultiplier.SetValue(value); }
    GameActionType Type() const override { return type_; }
    float Progress() const override { return _progress.Value(); }
    void SetProgress(float value) override;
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

    // The index of the running child among the inner actions.
    int CurrentIndex() const { return currentIndex_; }

    Quor::MVRP::Model::SingleProperty<float> _speedMultiplier{1.0f};
    Quor::MVRP::Model::SingleProperty<float> _progress{0.0f};
    Quor::MVRP::Model::SingleProperty<bool> _isActive{true};
    Quor::MVRP::Model::SingleProperty<GameActionState> _state{GameActionState::Started};

private:
    void ProgressToNextAction();
    void SetupCurrentAction();
    void OnDisposing();
    void BuildSavedEntries(const std::shared_ptr<ReferenceFactory>& references);

    int owner_;
    float duration_;
    GameActionType type_;
    std::shared_ptr<GameActionCollection> innerActions_;
    bool isChild_;
    std::shared_ptr<IGameAction> currentAction_;
    int currentIndex_ = 0;
    // What the parent watches on a child: its state and its progress.
    Quor::Reactive::KeyedSubscriptions<const IGameAction*> actionSubscriptions_;
};

}  // namespace Quorvel::GameActions
