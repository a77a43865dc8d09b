#pragma once

#include <memory>

#include "Easings/Easing.h"
#include "Game/State/GameSessionSuperweaponUseState.h"
#include "Trajectories/ITrajectorizationStrategy.h"

namespace Quorvel::Game::State {

// Aiming a superweapon that may not strike own nations: a hold on one shows nothing and fires
// nothing, and the preview adds the flight path from the local superpower's capital.
class GameSessionSuperweaponAttackState final : public GameSessionSuperweaponUseState {
public:
    GameSessionSuperweaponAttackState(
        AttackStateServices base, SuperweaponServices services,
        std::shared_ptr<Trajectories::ITrajectorizationStrategy> trajectorizationStrategy,
        const Quor::DataManagement::IDataRepositoryReader& data)
        : GameSessionSuperweaponUseState(std::move(base), std::move(services), data),
          trajectorizationStrategy_(std::move(trajectorizationStrategy)) {}

    GameSessionStateType Type() const override { return GameSessionStateType::AttackSuperweaponPending; }

protected:
    bool AllowUsageOnOwnNations() const override { return false; }
    bool ValidateAttackInput(const Engine::GameObject& object) const override {
        return IsValidAttackTarget(&object);
    }
    void SuperweaponStart(const GlobeInput::InputSignal& signal) override;

private:
    std::shared_ptr<Trajectories::ITrajectorizationStrategy> trajectorizationStrategy_;
    Easings::Easing easing_ = Easings::Easing::CreateEmpty();
};

}  // namespace Quorvel::Game::State
