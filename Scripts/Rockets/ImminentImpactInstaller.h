#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace Quorvel::Rockets {

// The impact warnings and the automatic defence of a match, created at once so that they watch
// every offender from the first. The banner comes from the bound announcer, if any; the local
// player is the match description's selected superpower, and the defence service tells which
// rockets an interceptor already flies at.
class ImminentImpactInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::Rockets
