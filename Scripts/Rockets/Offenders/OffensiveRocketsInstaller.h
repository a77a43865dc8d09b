#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace Quorvel::Rockets::Offenders {

// The offence services of a match: the launcher, the launch controller (created at once, so it
// resolves every offender from the first), the attacks-en-route watcher, the hit reporter and the
// IRBM split (created at once too).
// It needs the offender and hit-history kinds, the weapon tables and the trajectory provider.
class OffensiveRocketsInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::Rockets::Offenders
