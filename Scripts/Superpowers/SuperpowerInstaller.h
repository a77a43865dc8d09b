#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace Quorvel::Superpowers {

// Binds the superpower and ability-container kinds, the superpowers controller (created at
// once, so that superpowers rebuilt from a saved match are kept consistent from the start),
// the rocket-count watcher, and the reference factories of ability containers, superpowers
// and abilities.
class SuperpowerInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::Superpowers
