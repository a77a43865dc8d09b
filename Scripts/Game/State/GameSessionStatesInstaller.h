#pragma once

#include "Game/State/GameSessionAttackState.h"
#include "di/Container.h"
#include "di/IInstaller.h"

namespace Quorvel::Game::State {

// Binds the interaction states of a match, one single instance each under the state contract,
// its own type and, where it has one, the disposable contract. The inputs, the radial menu,
// the hotkeys, the multi-select keys, the time manipulation, the data tables and the offence's
// rows, storages and paths come from the game scene; the views (radial menu, aim markers, range
// drawer, defend marker, trajectory renderer), the tutorial trigger and the bot overrides are
// used when bound, so a match without its views still plays.
class GameSessionStatesInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;

    // What every targeting state shares, resolved from the game scene, with its aim marker; the
    // trajectory renderer and the Control keys are used when bound.
    static AttackStateServices TargetingServices(
        Quor::DI::Container& c, std::shared_ptr<Rockets::View::IAttackIndicator> attackIndicator);
};

}  // namespace Quorvel::Game::State
