#pragma once

#include "di/IInstaller.h"

namespace Quorvel::Rockets::Defenders {

// Binds the defence of a match: the defensive rockets controller, the defence service, the manual
// defend marker and the factories of the nations' quick and manual defend commands. The defender
// kind itself is one of the match's kinds (DefenderInstaller).
class DefensiveRocketsInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::Rockets::Defenders
