#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace Quorvel::Game::Ending {

// Binds the match's result reporter and its end tracker (eager, initialized with the game
// systems).
class MatchEndInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::Game::Ending
