/*
 * Registers expansions with the container: first the kind's own bindings, then the controller, the
 * candidate watch and the factory of expand commands. Controller and watch are single instances,
 * so the commands share them and differ in the nation they are given.
 */
#include "Expanding/ExpansionInstaller.h"

#include <memory>

#include "Expanding/ExpandCommand.h"
#include "Expanding/ExpansionController.h"
#include "Expanding/ExpansionModel.h"

namespace Quorvel::Expanding {

using Quor::DI::Container;
using Quor::MVRP::Storage::IEntitiesStorage;

void ExpansionInstaller::InstallBindings(Container& container) {
    container.Install(Generated::ExpansionInstallerBase{});
    // The state-of-war storage is looked up with TryResolve, so the controller can be built in a
    // scope that has none; the other services are required. NonLazy builds it without waiting for
    // a first request.
    container.Bind<ExpansionController>()
        .AsSingle([](Container& c) {
            return std::make_shared<ExpansionController>(
                c.Resolve<IEntitiesStorage<IExpansion>>(), c.Resolve<ExpansionController::ExpansionFactory>(),
                c.Resolve<IEntitiesStorage<Nations::INation>>(),
                c.Resolve<IEntitiesStorage<Superpowers::ISuperpower>>(),
                c.Resolve<Countries::ICountryController>(), c.Resolve<Nations::INationsController>(),
                c.Resolve<Globe::IGlobeInfo>(), c.Resolve<GameActions::GameActionFactory>(),
                c.TryResolve<Quor::MVRP::Storage::ISingletonStorage<Game::StateOfWar::IStateOfWar>>(),
                c.Resolve<Data::StaticData>(), c.Resolve<Nations::StunSlowdowns>());
        })
        .As<IExpansionController>()
        .As<Quor::Reactive::IDisposable>()
        .NonLazy();
    // Not marked NonLazy, so it is built on the first request, such as the first expand command.
    container.Bind<ExpandCandidateWatch>()
        .AsSingle([](Container& c) {
            return std::make_shared<ExpandCandidateWatch>(c.Resolve<IEntitiesStorage<Nations::INation>>(),
                                                          c.Resolve<IEntitiesStorage<IExpansion>>(),
                                                          c.Resolve<Globe::IGlobeInfo>());
        })
        .As<Quor::Reactive::IDisposable>();
    // The services are resolved on each call, while the nation comes from the caller.
    container.BindFactory<ExpandCommand, std::shared_ptr<Nations::INation>>(
        [](Container& c, std::shared_ptr<Nations::INation> nation) {
            return std::make_shared<ExpandCommand>(
                c.Resolve<Countries::ICountryController>(), c.Resolve<IEntitiesStorage<Nations::INation>>(),
                c.Resolve<ExpandCandidateWatch>(), c.Resolve<Globe::IGlobeInfo>(),
                c.Resolve<IExpansionController>(), nation);
        });
}

}  // namespace Quorvel::Expanding

// Matches the extern declaration at the end of ExpansionModel.h; without this definition the
// installer's members would be missing at link time.
template class Quor::MVRP::Installer::ModelKind<Quorvel::Expanding::ExpansionKind>::Installer;
