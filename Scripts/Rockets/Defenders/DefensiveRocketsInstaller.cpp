/*
 * Tells the container how to build the defence objects of a match. They form a chain: the commands
 * and the manual marker take the defence service, the service takes the controller, and the
 * controller takes the storages, factories and random source. Those last ones are not bound here
 * and must be available when the controller is built. Parts fetched with `TryResolve` may be
 * absent, and their users have to cope with null.
 */
#include "Rockets/Defenders/DefensiveRocketsInstaller.h"

#include "Rockets/Defenders/DefendMarkersPresenter.h"

#include <memory>

#include "Rockets/Defenders/DefendCommands.h"
#include "Rockets/Defenders/DefenseService.h"
#include "Rockets/Defenders/DefensiveRocketsController.h"
#include "Rockets/Defenders/ManualDefendMarker.h"
#include "di/Container.h"

namespace Quorvel::Rockets::Defenders {

using Quor::DI::Container;
template <class T>
using Storage = Quor::MVRP::Storage::IEntitiesStorage<T>;
using Nation = std::shared_ptr<Nations::INation>;

void DefensiveRocketsInstaller::InstallBindings(Container& container) {
    // `NonLazy` matters because the controller subscribes to the defenders' storage in its
    // constructor. Built only at the first launch, it would miss defenders that a load had added
    // earlier, and their flights would end without a roll.
    container.Bind<DefensiveRocketsController>()
        .AsSingle([](Container& c) {
            DefensiveRocketsController::Services s;
            s.rockets = c.Resolve<IRocketsRepository>();
            s.cooldowns = c.Resolve<Offenders::RocketsController::CooldownFactory>();
            s.actions = c.Resolve<GameActions::GameActionFactory>();
            s.superpowers = c.Resolve<Storage<Superpowers::ISuperpower>>();
            s.defenders = c.Resolve<Storage<IDefender>>();
            s.factory = c.Resolve<DefensiveRocketsController::DefenderFactory>();
            s.trajectories = c.Resolve<Trajectories::ITrajectoryProvider>();
            s.random = c.Resolve<Engine::IRandomSource>();
            return std::make_shared<DefensiveRocketsController>(std::move(s));
        })
        .As<IDefensiveRocketsController>()
        .As<Quor::Reactive::IDisposable>()
        .NonLazy();
    // This one can wait until it is first asked for, since it keeps no state and subscribes to
    // nothing.
    container.Bind<DefenseService>()
        .AsSingle([](Container& c) {
            // The values are matched to the fields of `Services` by position, so reordering that
            // struct means reordering this list. The tutorial comes last and may be null; the
            // service checks it before use.
            return std::make_shared<DefenseService>(DefenseService::Services{
                c.Resolve<Storage<Offenders::IOffender>>(), c.Resolve<Storage<IDefender>>(),
                c.Resolve<Storage<Superpowers::ISuperpower>>(), c.Resolve<IDefensiveRocketsController>(),
                c.Resolve<IDefendersRepository>(), c.TryResolve<Tutorial::ITutorialTrigger>()});
        })
        .As<IDefenseService>();
    // The marker is a single instance, so whoever asks for it through either interface shares the
    // same one.
    container.Bind<ManualDefendMarker>()
        .AsSingle([](Container& c) {
            return std::make_shared<ManualDefendMarker>(c.Resolve<IDefenseService>(),
                                                        c.Resolve<ManualDefendMarker::SessionStorage>(),
                                                        c.Resolve<Quor::QuorTime::Update::ILoopManager>());
        })
        .As<IManualDefendMarker>()
        .As<Quor::Reactive::IDisposable>();
    // The defend markers on the views of the rockets the player can shoot down (none without views).
    container.Bind<DefendMarkersPresenter>()
        .AsSingle([](Container& c) {
            return std::make_shared<DefendMarkersPresenter>(
                c.TryResolve<View::RocketsViewRepository>(),
                c.Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::IGameSession>>());
        })
        .As<Game::IGameInitializable>()
        .As<Quor::Reactive::IDisposable>();
    // QuickDefendCommand::Factory and ManualDefendCommand::Factory, the contracts the nations look up.
    container.BindFactory<Quor::MVRP::Command::IValidatingCommand, Nation>(
        [](Container& c, Nation nation) -> std::shared_ptr<Quor::MVRP::Command::IValidatingCommand> {
            // Each call makes a new command for the given nation, while the defence service inside
            // it is shared. A decision held by one command therefore does not mix with another's.
            return std::make_shared<QuickDefendCommand>(nation, c.Resolve<IDefenseService>(),
                                                        c.Resolve<Quor::QuorTime::Update::ILoopManager>());
        });
    // Same pattern under its own contract; unlike the quick command, this one is not given the
    // loop manager.
    container.BindFactory<IManualDefendCommand, Nation>(
        [](Container& c, Nation nation) -> std::shared_ptr<IManualDefendCommand> {
            return std::make_shared<ManualDefendCommand>(nation, c.Resolve<IDefenseService>());
        });
}

}  // namespace Quorvel::Rockets::Defenders
