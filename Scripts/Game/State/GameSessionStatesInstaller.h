#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace Quorvel::Game::State {

// Binds the interaction states of a match, one single instance each under the state contract,
// its own type and, where it has one, the disposable contract. The inputs, the radial menu,
// the hotkeys, the multi-select keys and the time manipulation come from the game scene; the
// tutorial trigger and the bot overrides are used when bound.
class GameSessionStatesInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::Game::State
