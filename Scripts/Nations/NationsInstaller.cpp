/*
 * Binds the objects that run a match's countries and nations, each as a single instance that is
 * also reachable through its interfaces. The constructors get their arguments from the container
 * inside the binding lambdas, so those must not run before InstallBindings is through: the globe
 * and the mesh they resolve are bound near its end. Command factories are optional, and a missing
 * one becomes an empty maker, which NationsController skips.
 */
#include "Nations/NationsInstaller.h"

#include "Constructions/ConstructCommand.h"
#include "Countries/CountryController.h"
#include "Countries/DamageSystem/PointMeshCountDamageDealer.h"
#include "Expanding/ExpandCommand.h"
#include "Nations/NationKind.h"
#include "Nations/NationsController.h"
#include "Nations/StunSlowdowns.h"
#include "Serialization/PropertySerializationFactory.h"

namespace Quorvel::Nations {

using Quor::DI::Container;
using Quor::MVRP::Storage::IEntitiesStorage;

namespace {

// The maker of one command from the container's factory of it, when the match has one.
template <class TCommand, class TContract>
NationCommandFactories::Maker<TContract> MakerOf(Container& c) {
    // TCommand is the type the factory is bound for and TContract the interface the nation gets;
    // they differ where a concrete command is made, as with ExpandCommand and IExpandCommand.
    // TryResolve lets a match leave the factory out.
    auto factory = c.TryResolve<Quor::DI::IFactory<TCommand, std::shared_ptr<INation>>>();
    if (!factory) {
        return {};
    }
    // The maker shares ownership of the factory, so it stays usable for as long as the controller
    // keeps the maker.
    return [factory](const std::shared_ptr<INation>& nation) -> std::shared_ptr<TContract> {
        return factory->Create(nation);
    };
}

}  // namespace

void NationsInstaller::InstallBindings(Container& container) {
    container.Install(Generated::NationInstallerBase{});
    // One instance for the whole container, because the counts only add up if everyone who slows
    // an action or sets its speed uses the same ones. NationsController would make a private set
    // if it were given none.
    container.Bind<StunSlowdowns>().AsSingle([](Container&) { return std::make_shared<StunSlowdowns>(); });

    // Building the dealer resolves ICountryController, so it depends on the country controller
    // bound next.
    container.Bind<Countries::DamageSystem::PointMeshCountDamageDealer>()
        .AsSingle([](Container& c) {
            return std::make_shared<Countries::DamageSystem::PointMeshCountDamageDealer>(
                c.Resolve<Countries::DamageSystem::IDamagePointMesh>(),
                c.Resolve<Countries::ICountryController>());
        })
        .As<Countries::DamageSystem::IDamageDealer>()
        .NonLazy();
    // The session storage is the one optional argument here: it comes through TryResolve, while a
    // match must provide all the others.
    container.Bind<Countries::CountryController>()
        .AsSingle([](Container& c) {
            return std::make_shared<Countries::CountryController>(
                c.Resolve<IEntitiesStorage<Countries::ICountry>>(),
                c.Resolve<IEntitiesStorage<Superpowers::ISuperpower>>(),
                c.TryResolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::ISession>>(),
                c.Resolve<Countries::DamageSystem::IDamagePointMesh>(),
                c.Resolve<GameActions::GameActionFactory>(), c.Resolve<Globe::IGlobeInfo>(),
                c.Resolve<Data::StaticData>(), c.Resolve<Countries::CountryController::CountryFactory>());
        })
        .As<Countries::ICountryController>()
        .As<Countries::ICountryInitialization>()
        .As<Countries::ICountryCheats>()
        .As<Quor::Reactive::IDisposable>()
        .NonLazy();
    container.Bind<NationsController>()
        .AsSingle([](Container& c) {
            // The makers are collected once, when the controller is built, so a command factory
            // has to be bound by then to reach any nation.
            NationCommandFactories commands;
            commands.Attack = MakerOf<Rockets::IAttackCommand, Rockets::IAttackCommand>(c);
            commands.Expand = MakerOf<Expanding::ExpandCommand, Expanding::IExpandCommand>(c);
            commands.Build = MakerOf<Constructions::ConstructCommand, Constructions::IBuildCommand>(c);
            commands.Deconstruct =
                MakerOf<Constructions::DeconstructCommand, Quor::MVRP::Command::ICommand>(c);
            commands.QuickDefend =
                MakerOf<Quor::MVRP::Command::IValidatingCommand, Quor::MVRP::Command::IValidatingCommand>(c);
            commands.ManualDefend = MakerOf<Rockets::IManualDefendCommand, Rockets::IManualDefendCommand>(c);
            return std::make_shared<NationsController>(
                c.Resolve<NationsController::NationFactory>(), c.Resolve<IEntitiesStorage<INation>>(),
                c.Resolve<IEntitiesStorage<Superpowers::ISuperpower>>(),
                c.Resolve<Countries::ICountryController>(), std::move(commands), c.Resolve<StunSlowdowns>());
        })
        .As<INationsController>()
        .As<Countries::Visuals::INationOwners>()
        .As<Quor::Reactive::IDisposable>()
        .NonLazy();

    // These are the objects handed to the installer's constructor; the container builds neither.
    container.Bind<Globe::IGlobeInfo>().FromInstance(globe_);
    container.Bind<Countries::DamageSystem::IDamagePointMesh>().FromInstance(pointMesh_);
    Serialization::BindPropertySerializationFactory<NationPropertySerializationFactory, INation>(container);
}

}  // namespace Quorvel::Nations

// Compiles the installer members of the nation kind in this translation unit.
template class Quor::MVRP::Installer::ModelKind<Quorvel::Nations::NationKind>::Installer;
