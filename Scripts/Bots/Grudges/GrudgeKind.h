/*
 * Describes grudges to the generic model framework, which derives their factory, storage,
 * presenter factory and installer from GrudgeKind. The aliases give those derived types short
 * names, and BotsInstaller uses the installer and serialization ones.
 */
#pragma once

#include <memory>

#include "Bots/Grudges/GrudgeModel.h"
#include "Serialization/PropertySerializationFactory.h"
#include "di/Container.h"
#include "di/IInstaller.h"
#include "mvrp/Installer/ModelKind.h"
#include "mvrp/Presenter/ReactivePresenter.h"

namespace Quorvel::Bots::Grudges {

// A grudge has no view.
using GrudgeReactivePresenter = Quor::MVRP::Presenter::EmptyReactivePresenter<GrudgeModel>;

// The trailing superpower and int are the creation arguments. They match the last two parameters
// of MakeModel and the arguments of DefaultBot::GrudgeFactory, so the three must change together.
struct GrudgeKind
    : Quor::MVRP::Installer::ModelKindDefinition<IGrudge, GrudgeModel, GrudgeReactivePresenter,
                                                 std::shared_ptr<Superpowers::ISuperpower>, int> {
    static std::shared_ptr<GrudgeModel> MakeModel(Quor::DI::Container& c, int id,
                                                  std::shared_ptr<Superpowers::ISuperpower> self,
                                                  int opponentId);
};

using GrudgeFactory = Quor::MVRP::Installer::ModelKind<GrudgeKind>::Factory;
using GrudgeStorage = Quor::MVRP::Installer::ModelKind<GrudgeKind>::Storage;
using GrudgeReactivePresenterFactory = Quor::MVRP::Installer::ModelKind<GrudgeKind>::PresenterFactory;
using GrudgeInstallerBase = Quor::MVRP::Installer::ModelKind<GrudgeKind>::Installer;

// The references to grudges a superpower saves.
using GrudgePropertySerializationFactory = Serialization::PropertySerializationFactory<IGrudge>;

}  // namespace Quorvel::Bots::Grudges

// Belongs with the explicit instantiation at the end of GrudgeKind.cpp.
QUOR_EXTERN_KIND_INSTALLER(Quorvel::Bots::Grudges::GrudgeKind);
