#pragma once

#include "di/IInstaller.h"

namespace Quorvel::Superweapons::NationFire {

// The nation fire of a match: the fires' kind (saved), the controller (as
// INationsFireController, from the " DamascusBurner" table's burning values) and, for the
// presenters, a random source of the views' own.
class NationFireInstaller final : public Quor::DI::IInstaller {
public:
    void InstallBindings(Quor::DI::Container& container) override;
};

}  // namespace Quorvel::Superweapons::NationFire
