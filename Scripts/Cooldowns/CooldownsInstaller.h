#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace Quorvel::Cooldowns {

// Binds the cooldown holders (factory, presenter factory, storage) and the provider of
// fixed-time cooldown factories.
class CooldownsInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::Cooldowns
