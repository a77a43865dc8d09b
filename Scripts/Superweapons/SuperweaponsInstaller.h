#pragma once

#include "di/IInstaller.h"

namespace Quorvel::Superweapons {

// The superweapons of a match: the controller provider over every controller bound under
// ISuperweaponController, in binding order (the first serves weapon types without a controller
// of their own). Each weapon's controller, and its saved kinds, join here in their fixed order.
class SuperweaponsInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::Superweapons
