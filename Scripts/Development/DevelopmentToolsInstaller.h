#pragma once

#include "di/IInstaller.h"

namespace Quorvel::Development {

// The match's development tools: the console with its cheats and the state dump every game
// minute. Installed by the game scene of the developer build only.
class DevelopmentToolsInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::Development
