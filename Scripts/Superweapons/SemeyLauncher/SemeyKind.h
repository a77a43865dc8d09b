#pragma once

#include <memory>

#include "Superweapons/SemeyLauncher/SemeyModel.h"
#include "Superweapons/SemeyLauncher/SemeyReactivePresenter.h"
#include "mvrp/Installer/ModelKind.h"

namespace Quor::DI {
class Container;
}

namespace Quorvel::Superweapons::SemeyLauncher {

struct SemeyKind
    : Quor::MVRP::Installer::ModelKindDefinition<ISemey, SemeyModel, SemeyReactivePresenter, SemeyData> {
    static std::shared_ptr<SemeyModel> MakeModel(Quor::DI::Container& c, int id, SemeyData data);
    // Shown through a launcher view factory bound for the match (tests bind one), else the pool of
    // the weapons' content; headless there is none and the launcher shows nothing.
    static std::shared_ptr<SemeyReactivePresenter> MakePresenter(Quor::DI::Container& c,
                                                                 const std::shared_ptr<SemeyModel>& model);
};

namespace Generated {
using SemeyFactory = Quor::MVRP::Installer::ModelKind<SemeyKind>::Factory;
using SemeyStorage = Quor::MVRP::Installer::ModelKind<SemeyKind>::Storage;
using SemeyReactivePresenterFactory = Quor::MVRP::Installer::ModelKind<SemeyKind>::PresenterFactory;
// Binds the launchers' factory, presenter factory and saved storage.
using SemeyInstallerBase = Quor::MVRP::Installer::ModelKind<SemeyKind>::Installer;
}  // namespace Generated

}  // namespace Quorvel::Superweapons::SemeyLauncher

// Instantiated once, in SemeyModel.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Superweapons::SemeyLauncher::SemeyKind);
