#pragma once

#include <memory>
#include <string_view>

#include "GameActions/IGameAction.h"
#include "mvrp/Model/NullModel.h"
#include "mvrp/Model/SingleProperty.h"
#include "text/Ascii.h"

namespace Quorvel::GameActions {

// The frame of a stand-in action that no controller stores, advances or saves: it keeps its
// owner, speed, active flag and a watchable "State", has no children, is its own match for any
// type, and ignores pauses, interruptions and storage. Derived actions give the duration, type
// and progress.
class PseudoGameAction : public Application::NullModelOf<IGameAction> {
public:
    int Owner() const override { return owner_; }
    float SpeedMultiplier() const override { return speedMultiplier_; }
    void SetSpeedMultiplier(float value) override { speedMultiplier_ = value; }
    bool IsActive() const override { return isActive_; }
    void SetIsActive(bool value) override { isActive_ = value; }
    GameActionState State() const override { return state_.Value(); }
    void SetState(GameActionState value) override { state_.SetValue(value); }
    const GameActionCollection& InnerActions() const override { return innerActions_; }
    bool IsParent() const override { return false; }
    bool IsChild() const override { return false; }
    std::shared_ptr<IGameAction> WhenType(GameActionType) override {
        return std::dynamic_pointer_cast<IGameAction>(shared_from_this());
    }
    void Pause(bool) override {}
    void Interrupt() override {}
    void OnAddedToStorage() override {}

protected:
    PseudoGameAction(int owner, float speedMultiplier, bool isActive, GameActionState state)
        : owner_(owner), speedMultiplier_(speedMultiplier), isActive_(isActive), state_(state) {}

    Quor::MVRP::Model::Property* FindSingleProperty(std::string_view label) override {
        return Text::EqualsIgnoreCase(label, "State") ? &state_ : nullptr;
    }

private:
    int owner_;
    float speedMultiplier_;
    bool isActive_;
    Quor::MVRP::Model::SingleProperty<GameActionState> state_;
    GameActionCollection innerActions_;
};

}  // namespace Quorvel::GameActions
