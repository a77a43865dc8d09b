/*
 * Binds what rockets and planes need to fly: the weapon tables, the movement data, the trajectory
 * strategies with the provider that gathers them, and the factory that gives each nation its
 * attack command. Tables and movement values come from the installer's own members and are copied
 * into the lambdas, which therefore do not depend on the installer staying alive. The attack
 * command also needs the offensive rockets controller, which OffensiveRocketsInstaller binds,
 * while that controller's launcher needs the trajectory provider from here. This works because
 * both sides resolve when they are built, not when they are bound.
 */
#include "Rockets/RocketsInstaller.h"

#include <utility>

#include "Globe/IGlobeInfo.h"
#include "Nations/INation.h"
#include "Rockets/AttackCommand.h"
#include "Trajectories/TrajectoryProvider.h"
#include "data-management/IDataRepositoryReader.h"
#include "di/Container.h"
#include "di/IFactory.h"
#include "logging/QuorLog.h"
#include "mvrp/Storage/IStorage.h"

namespace Quorvel::Rockets {

using Quor::DI::Container;
using namespace Quorvel::Trajectories;
using Data::ScriptableData::AnimationCurve;
using Data::ScriptableData::Keyframe;

namespace {

using Quor::MVRP::Storage::IEntitiesStorage;

// The nations take their defend commands from factories under these contracts; without one they
// have no such command and cannot intercept.
void LogMissingDefendMakers(Container& c) {
    using Nation = std::shared_ptr<Nations::INation>;
    // TryResolve serves as a test for the binding. A missing factory is logged and the match goes
    // on, so nations can still attack. The nation's pointer type is part of the contract and has
    // to match the one used where the factory is bound.
    if (!c.TryResolve<Quor::DI::IFactory<Quor::MVRP::Command::IValidatingCommand, Nation>>()) {
        Utilities::Logging::QuorLog::Error(
            "The match binds no quick defend command: its nations cannot defend themselves");
    }
    if (!c.TryResolve<Quor::DI::IFactory<IManualDefendCommand, Nation>>()) {
        Utilities::Logging::QuorLog::Error(
            "The match binds no manual defend command: its nations cannot intercept a chosen rocket");
    }
}

}  // namespace

// Default movement values. The height curve goes from 0.25 at the start through 2 at 0.5 to 3 at
// 1, while the steepness falls from 0.8 to 0.05 over the same span.
RocketsInstaller::Movement RocketsInstaller::Movement::Shipped() {
    // Short shots skim low and climb steeply; the longest arcs rise 3 units (0.6 of the globe's
    // radius) and flatten, so their controls stay close over the globe.
    return Movement{
        .MaximumHeight =
            AnimationCurve({{0.0f, 0.25f, 0.0f, 3.0f}, {0.5f, 2.0f, 2.5f, 2.5f}, {1.0f, 3.0f, 1.0f, 0.0f}}),
        .Steepness = AnimationCurve({{0.0f, 0.8f, 0.0f, -0.8f}, {1.0f, 0.05f, -0.6f, 0.0f}}),
        .PlaneHeight = 0.4f,
        .DirectionalStrength = 3.0f,
    };
}

void RocketsInstaller::InstallBindings(Container& container) {
    // One instance stands behind all three repository contracts, so rockets, offenders and
    // defenders are read from the same tables. Tables given to the installer win; the data reader
    // is resolved only when there are none, so a match with its own tables needs no reader for
    // this.
    container.Bind<RocketsRepository>()
        .AsSingle([tables = tables_](Container& c) {
            return tables ? tables
                          : std::make_shared<RocketsRepository>(
                                *c.Resolve<Quor::DataManagement::IDataRepositoryReader>());
        })
        .As<IRocketsRepository>()
        .As<IOffendersRepository>()
        .As<IDefendersRepository>();

    container.Bind<RocketsMovementData>()
        .AsSingle([movement = movement_](Container&) {
            return std::make_shared<RocketsMovementData>(movement.MaximumHeight, movement.Steepness);
        })
        .As<IRocketsMovementData>();
    container.Bind<PlaneMovementData>()
        .AsSingle([height = movement_.PlaneHeight](Container&) {
            return std::make_shared<PlaneMovementData>(height);
        })
        .As<IPlaneMovementData>();
    // Not among the strategies handed to the TrajectoryProvider below; it is reached by resolving
    // its own type.
    container.Bind<NullTrajectorization>().AsSingle(
        [](Container&) { return std::make_shared<NullTrajectorization>(); });
    // The one strategy here that is also bound as ITrajectorizationStrategy, so whoever asks for
    // that general contract gets the offensive rocket's arc. The defensive, spherical, straight
    // and plane strategies have to be resolved by their own types.
    container.Bind<OffensiveRocketTrajectorization>()
        .AsSingle([](Container& c) {
            return std::make_shared<OffensiveRocketTrajectorization>(c.Resolve<IRocketsMovementData>());
        })
        .As<ITrajectorizationStrategy>();
    container.Bind<DefensiveRocketTrajectorization>().AsSingle(
        [](Container&) { return std::make_shared<DefensiveRocketTrajectorization>(); });
    container.Bind<SphericalTrajectorization>().AsSingle(
        [](Container&) { return std::make_shared<SphericalTrajectorization>(); });
    container.Bind<StraightTrajectorization>().AsSingle(
        [](Container&) { return std::make_shared<StraightTrajectorization>(); });
    container.Bind<PlaneTrajectorization>().AsSingle([](Container& c) {
        return std::make_shared<PlaneTrajectorization>(c.Resolve<IPlaneMovementData>());
    });
    // The provider below takes this strategy through its interface, so another directional
    // strategy can replace it by changing this binding alone.
    container.Bind<QuadraticBezierDirectionalTrajectorization>()
        .AsSingle([strength = movement_.DirectionalStrength](Container&) {
            return std::make_shared<QuadraticBezierDirectionalTrajectorization>(
                DirectionalTrajectoryData{strength});
        })
        .As<IDirectionalTrajectorizationStrategy>();
    // The flag lives in the lambda, which is mutable for that reason, and limits the check for
    // defend commands to the first nation instead of repeating its errors for each one.
    container.BindFactory<IAttackCommand, std::shared_ptr<Nations::INation>>(
        [checked = false](
            Container& c,
            std::shared_ptr<Nations::INation> nation) mutable -> std::shared_ptr<IAttackCommand> {
            if (!checked) {
                // Asked when the first nation is made, once every installer of the match has run.
                checked = true;
                LogMissingDefendMakers(c);
            }
            // Resolved anew for each nation, at the time its command is made.
            return AttackCommand::Create(nation, *c.Resolve<IEntitiesStorage<Superpowers::ISuperpower>>(),
                                         c.Resolve<Offenders::IOffensiveRocketsController>(),
                                         c.Resolve<IOffendersRepository>(), c.Resolve<Globe::IGlobeInfo>());
        });
    container.Bind<TrajectoryProvider>()
        .AsSingle([](Container& c) {
            // The strategies are filled in by position, so their order has to follow the fields of
            // Strategies: offensive, defensive, spherical, straight, plane, directional.
            return std::make_shared<TrajectoryProvider>(TrajectoryProvider::Strategies{
                c.Resolve<OffensiveRocketTrajectorization>(), c.Resolve<DefensiveRocketTrajectorization>(),
                c.Resolve<SphericalTrajectorization>(), c.Resolve<StraightTrajectorization>(),
                c.Resolve<PlaneTrajectorization>(), c.Resolve<IDirectionalTrajectorizationStrategy>()});
        })
        .As<ITrajectoryProvider>();
}

}  // namespace Quorvel::Rockets
