/*
 * Binds the offence services of a match. Each binding holds a lambda that resolves its
 * dependencies when the service is built, so a dependency has to be bound by then and not before
 * the Bind call that mentions it. The launch controller pulls in the launcher and the hit
 * reporter, and the IRBM controller works with that same launcher. The weapon tables and the
 * trajectory provider come from bindings such as those of RocketsInstaller. What a match may lack
 * is asked for with TryResolve, and its user then gets null or a default.
 */
#include "Rockets/Offenders/OffensiveRocketsInstaller.h"

#include <memory>
#include <optional>

#include "Rockets/Offenders/AttacksEnRouteWatcher.h"
#include "Rockets/Offenders/IRBMController.h"
#include "Rockets/Offenders/OffenderKind.h"
#include "Rockets/Offenders/OffensiveRocketsController.h"
#include "Rockets/Offenders/RocketHitReporter.h"
#include "data-management/Generated/Tables.h"
#include "data-management/IDataRepositoryReader.h"

namespace Quorvel::Rockets::Offenders {

namespace {

template <class T>
using Storage = Quor::MVRP::Storage::IEntitiesStorage<T>;
template <class T>
using Singleton = Quor::MVRP::Storage::ISingletonStorage<T>;

// Works without a data reader: the spread is then 0 degrees, for which RocketsUtility::AddSpread
// returns its target unturned.
float DravelSpread(Quor::DI::Container& c) {
    using Tables = Quor::DataManagement::Generated::Tables;
    const auto reader = c.TryResolve<Quor::DataManagement::IDataRepositoryReader>();
    return reader ? reader->Read(Tables::ABILITIES, Tables::Abilities::Headers::DRAVEL_SPREAD_DEGREES)
                        .GetFloat(0.0f)
                  : 0.0f;
}

}  // namespace

void OffensiveRocketsInstaller::InstallBindings(Quor::DI::Container& container) {
    container.Bind<OffensiveRocketLauncher>().AsSingle([](Quor::DI::Container& c) {
        return std::make_shared<OffensiveRocketLauncher>(
            c.Resolve<GameActions::GameActionFactory>(), c.Resolve<Countries::DamageSystem::IDamageDealer>(),
            c.Resolve<Trajectories::ITrajectoryProvider>(),
            c.Resolve<OffensiveRocketLauncher::OffenderFactory>());
    });
    // No other binding here asks for the watcher, so without NonLazy it would not exist until
    // something resolved it, and it could miss offenders added before that.
    container.Bind<AttacksEnRouteWatcher>()
        .AsSingle([](Quor::DI::Container& c) {
            return std::make_shared<AttacksEnRouteWatcher>(c.Resolve<Storage<IOffender>>());
        })
        .As<IAttacksEnRouteWatcher>()
        .As<Quor::Reactive::IDisposable>()
        .NonLazy();
    // The grudge storage may be null, which RocketHit checks for; the cities and the hit history
    // are used unchecked and so are resolved as required.
    container.Bind<RocketHitReporter>()
        .AsSingle([](Quor::DI::Container& c) {
            return std::make_shared<RocketHitReporter>(c.Resolve<Cities::CitiesController>(),
                                                       c.TryResolve<RocketHitReporter::GrudgeStorage>(),
                                                       c.Resolve<OffendersHitHistoryController>());
        })
        .As<IRocketHitReporter>();
    container.Bind<OffensiveRocketsController>()
        .AsSingle([](Quor::DI::Container& c) {
            OffensiveRocketsController::Services s;
            s.rockets = c.Resolve<IRocketsRepository>();
            s.offenderRows = c.Resolve<IOffendersRepository>();
            s.cooldowns = c.Resolve<RocketsController::CooldownFactory>();
            s.actions = c.Resolve<GameActions::GameActionFactory>();
            s.launcher = c.Resolve<OffensiveRocketLauncher>();
            s.offenders = c.Resolve<Storage<IOffender>>();
            s.nations = c.Resolve<Nations::INationsController>();
            s.stateOfWar = c.Resolve<Singleton<Game::StateOfWar::IStateOfWar>>();
            // TryResolve because a match may run without play time; with Resolve such a match
            // could not build the controller.
            s.playTime = c.TryResolve<Singleton<Game::PlayTime::IPlayTime>>();
            s.globe = c.Resolve<Globe::IGlobeInfo>();
            s.hits = c.Resolve<IRocketHitReporter>();
            s.damage = c.Resolve<Countries::DamageSystem::IDamageDealer>();
            s.random = c.Resolve<Engine::IRandomSource>();
            // Read once, while the controller is being built.
            s.dravelSpread = DravelSpread(c);
            return std::make_shared<OffensiveRocketsController>(std::move(s));
        })
        .As<IOffensiveRocketsController>()
        .As<IDravelNotifier>()
        .As<Quor::Reactive::IDisposable>()
        .NonLazy();
    // Nothing here resolves this controller either, so NonLazy is what brings it to life.
    container.Bind<IRBMController>()
        .AsSingle([](Quor::DI::Container& c) {
            const auto reader = c.TryResolve<Quor::DataManagement::IDataRepositoryReader>();
            // Without a reader the children data is passed as an empty optional, so a match with
            // no data tables can still build the controller.
            return std::make_shared<IRBMController>(
                c.Resolve<Storage<IOffender>>(), c.Resolve<GameActions::IActionCallbacksInput>(),
                c.Resolve<OffensiveRocketLauncher>(), *c.Resolve<IOffendersRepository>(),
                reader ? std::optional(IRBMChildrenData::Read(*reader)) : std::nullopt);
        })
        .As<Quor::Reactive::IDisposable>()
        .NonLazy();
}

}  // namespace Quorvel::Rockets::Offenders
