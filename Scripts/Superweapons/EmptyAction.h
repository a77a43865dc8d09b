#pragma once

#include <memory>
#include <string_view>

#include "Application/NullModel.h"
#include "GameActions/IGameAction.h"
#include "mvrp/Model/SingleProperty.h"

namespace Quorvel::Superweapons {

// The action of a superweapon use that is no single timed action: already Completed, never
// stored, advanced or saved. A subscriber to its "State" gets Completed at once, so waiting for
// its completion ends immediately. Other properties are not there (see NullModelOf).
class EmptyAction final : public Application::NullModelOf<GameActions::IGameAction> {
public:
    static std::shared_ptr<GameActions::IGameAction> Create(int owner);

    explicit EmptyAction(int owner) : owner_(owner) {}

    int Owner() const override { return owner_; }
    float Duration() const override { return 1.0f; }
    float SpeedMultiplier() const override { return speedMultiplier_; }
    void SetSpeedMultiplier(float value) override { speedMultiplier_ = value; }
    GameActions::GameActionType Type() const override { return GameActions::GameActionType::None; }
    float Progress() const override { return progress_; }
    void SetProgress(float value) override { progress_ = value; }
    bool IsActive() const override { return isActive_; }
    void SetIsActive(bool value) override { isActive_ = value; }
    GameActions::GameActionState State() const override { return state_.Value(); }
    void SetState(GameActions::GameActionState value) override { state_.SetValue(value); }
    const GameActions::GameActionCollection& InnerActions() const override { return innerActions_; }
    bool IsParent() const override { return false; }
    bool IsChild() const override { return false; }
    // The action itself, whatever the type.
    std::shared_ptr<GameActions::IGameAction> WhenType(GameActions::GameActionType) override;
    void Pause(bool) override {}
    void Interrupt() override {}
    void OnAddedToStorage() override {}

protected:
    Quor::MVRP::Model::Property* FindSingleProperty(std::string_view label) override;

private:
    int owner_;
    float speedMultiplier_ = 1.0f;
    float progress_ = 1.0f;
    bool isActive_ = true;
    Quor::MVRP::Model::SingleProperty<GameActions::GameActionState> state_{
        GameActions::GameActionState::Completed};
    GameActions::GameActionCollection innerActions_;
};

}  // namespace Quorvel::Superweapons
