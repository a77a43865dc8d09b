#include "Game/State/GameSessionSuperweaponAttackState.h"

namespace Quorvel::Game::State {

void GameSessionSuperweaponAttackState::SuperweaponStart(const GlobeInput::InputSignal& signal) {
    const auto power = PrepareSuperweapon(signal.Position);
    // The capital can be gone while the slot still shows the weapon ready: no path to preview,
    // and the use will be refused.
    const auto capital = power ? power->Capital() : nullptr;
    const auto country = capital ? capital->Country() : nullptr;
    const auto& renderer = Services().TrajectoryRendererCollection;
    if (!country || !trajectorizationStrategy_ || !renderer) {
        return;
    }
    trajectorizationStrategy_->GetTrajectory(country->Position(), signal.Position, easing_);
    renderer->ShowTrajectory(easing_);
}

}  // namespace Quorvel::Game::State
