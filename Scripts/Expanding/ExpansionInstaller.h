#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace Quorvel::Expanding {

// Binds the expansion kind, the controller and the expand command factory.
class ExpansionInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::Expanding
