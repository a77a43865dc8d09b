#pragma once

#include "di/IInstaller.h"

namespace Quorvel::Ability {

// The ability slots of a match: the ability kind, the Dravel load progress, the ability
// commands, the scan service, the abilities controller (eager) and the machine factories.
class AbilitiesInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::Ability
