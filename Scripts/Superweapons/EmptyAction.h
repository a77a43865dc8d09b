#pragma once

#include <memory>

#include "GameActions/PseudoGameAction.h"

namespace Quorvel::Superweapons {

// The action of a superweapon use that is no single timed action: already Completed, never
// stored, advanced or saved. A subscriber to its "State" gets Completed at once, so waiting for
// its completion ends immediately. Other properties are not there (see NullModelOf); it is its own match for
// any type.
class EmptyAction final : public GameActions::PseudoGameAction {
public:
    static std::shared_ptr<GameActions::IGameAction> Create(int owner);

    explicit EmptyAction(int owner)
        : PseudoGameAction(owner, 1.0f, true, GameActions::GameActionState::Completed) {}

    float Duration() const override { return 1.0f; }
    GameActions::GameActionType Type() const override { return GameActions::GameActionType::None; }
    float Progress() const override { return progress_; }
    void SetProgress(float value) override { progress_ = value; }

private:
    float progress_ = 1.0f;
};

}  // namespace Quorvel::Superweapons
