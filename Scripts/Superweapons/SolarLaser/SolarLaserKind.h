#pragma once

#include <memory>

#include "Superweapons/SolarLaser/SolarLaserModel.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Presenter/ReactivePresenter.h"

namespace Quorvel::Superweapons::SolarLaser {

// Headless: the laser's satellite view (ISolarLaserView) binds here when it is shown.
class SolarLaserReactivePresenter final : public Quor::MVRP::Presenter::ReactivePresenter<SolarLaserModel> {
public:
    using ReactivePresenter::ReactivePresenter;
    void BindDataSourceImpl(const std::shared_ptr<SolarLaserModel>&) override {}
};

struct SolarLaserKind
    : Quor::MVRP::Installer::ModelKindDefinition<ISolarLaser, SolarLaserModel, SolarLaserReactivePresenter,
                                                 std::shared_ptr<Superpowers::ISuperpower>, glm::vec3> {
    // A new laser (one with an owner) starts above its owner's capital; a loaded one keeps the
    // start it was saved with, so a fallen owner's laser still knows where it came from.
    static std::shared_ptr<SolarLaserModel> MakeModel(Quor::DI::Container& c, int id,
                                                      std::shared_ptr<Superpowers::ISuperpower> owner,
                                                      glm::vec3 target);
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
