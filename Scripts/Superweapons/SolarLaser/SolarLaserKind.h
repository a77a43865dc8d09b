#pragma once

#include <memory>

#include "Superweapons/SolarLaser/SolarLaserModel.h"
#include "Superweapons/SolarLaser/SolarLaserReactivePresenter.h"
#include "mvrp/Installer/ModelKind.h"

namespace Quorvel::Superweapons::SolarLaser {

struct SolarLaserKind
    : Quor::MVRP::Installer::ModelKindDefinition<ISolarLaser, SolarLaserModel, SolarLaserReactivePresenter,
                                                 std::shared_ptr<Superpowers::ISuperpower>, glm::vec3> {
    // A new laser (one with an owner) starts above its owner's capital; a loaded one keeps the
    // start it was saved with, so a fallen owner's laser still knows where it came from.
    static std::shared_ptr<SolarLaserModel> MakeModel(Quor::DI::Container& c, int id,
                                                      std::shared_ptr<Superpowers::ISuperpower> owner,
                                                      glm::vec3 target);
    static std::shared_ptr<SolarLaserReactivePresenter> MakePresenter(
        Quor::DI::Container& c, const std::shared_ptr<SolarLaserModel>& model);
};

namespace Generated {
using SolarLaserFactory = Quor::MVRP::Installer::ModelKind<SolarLaserKind>::Factory;
using SolarLaserStorage = Quor::MVRP::Installer::ModelKind<SolarLaserKind>::Storage;
using SolarLaserReactivePresenterFactory = Quor::MVRP::Installer::ModelKind<SolarLaserKind>::PresenterFactory;
// Binds the lasers' factory, presenter factory and saved storage.
using SolarLaserInstallerBase = Quor::MVRP::Installer::ModelKind<SolarLaserKind>::Installer;
}  // namespace Generated

}  // namespace Quorvel::Superweapons::SolarLaser

// Instantiated once, in SolarLaserModel.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Superweapons::SolarLaser::SolarLaserKind);
