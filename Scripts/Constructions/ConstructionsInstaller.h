#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace Quorvel::Constructions {

// Binds the construction records, the two command factories and the controller (eager).
// Needs the rocket table (IRocketsRepository) and the peace flags of the match.
class ConstructionsInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::Constructions
