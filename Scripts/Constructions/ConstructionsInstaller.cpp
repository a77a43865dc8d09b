/*
 * Wires the module into the container: the record kind first, then a factory for each command,
 * then the one controller they share. The commands see the controller only through its interface,
 * so this is where the concrete type is chosen.
 */
#include "Constructions/ConstructionsInstaller.h"

#include <memory>

#include "Constructions/ConstructCommand.h"
#include "Constructions/ConstructionActionKind.h"
#include "Constructions/ConstructionController.h"

namespace Quorvel::Constructions {

using Quor::DI::Container;
using Superpowers::ISuperpower;

void ConstructionsInstaller::InstallBindings(Container& container) {
    container.Install(Generated::ConstructionActionInstallerBase{});
    container.BindFactory<ConstructCommand, std::shared_ptr<Nations::INation>>(
        [](Container& c, std::shared_ptr<Nations::INation> nation) {
            // The superpower storage is passed by reference and only searched in the constructor;
            // the command keeps the superpower it found, not the storage.
            return std::make_shared<ConstructCommand>(
                c.Resolve<IConstructionController>(), nation,
                *c.Resolve<Quor::MVRP::Storage::IEntitiesStorage<ISuperpower>>());
        });
    container.BindFactory<DeconstructCommand, std::shared_ptr<Nations::INation>>(
        [](Container& c, std::shared_ptr<Nations::INation> nation) {
            return std::make_shared<DeconstructCommand>(c.Resolve<IConstructionController>(), nation);
        });
    // One instance serves both interfaces, so disposing it through IDisposable ends the same
    // subscriptions the commands rely on. It is created eagerly because it must be listening when
    // records are added. The war state is the one optional dependency.
    container.Bind<ConstructionController>()
        .AsSingle([](Container& c) {
            return std::make_shared<ConstructionController>(
                c.Resolve<Quor::MVRP::Storage::IEntitiesStorage<IConstructionAction>>(),
                c.Resolve<ConstructionController::RecordFactory>(),
                c.Resolve<GameActions::GameActionFactory>(), c.Resolve<Rockets::IRocketsRepository>(),
                c.TryResolve<Quor::MVRP::Storage::ISingletonStorage<Game::StateOfWar::IStateOfWar>>(),
                c.Resolve<Data::StaticData>());
        })
        .As<IConstructionController>()
        .As<Quor::Reactive::IDisposable>()
        .NonLazy();
}

}  // namespace Quorvel::Constructions

// The definition that matches the extern declaration in ConstructionActionKind.h; without it,
// users of the installer would fail to link.
template class Quor::MVRP::Installer::ModelKind<Quorvel::Constructions::ConstructionActionKind>::Installer;
