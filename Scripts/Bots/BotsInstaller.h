#pragma once

#include "di/IInstaller.h"

namespace Quorvel::Bots {

// The computer opponents of a match: the grudges, the bots' driver and their factory, the
// perception of tiles with its formulas, common sense, the superweapons' worth, the imagined
// countries and nations, the personalities and the saved references to grudges.
class BotsInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::Bots
