#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace Quorvel::Diplomacy {

// Binds, in this order: the world-diplomacy, pact and talks kinds (the world's saved storage
// before the pacts'), the factories of the three commands made per use, the abort command, the
// controller (made at once) and the saved references to pacts. Installed after the bots.
class DiplomacyInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::Diplomacy
