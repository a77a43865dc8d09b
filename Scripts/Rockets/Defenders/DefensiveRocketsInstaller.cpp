#include "Rockets/Defenders/DefensiveRocketsInstaller.h"

#include <memory>

#include "Rockets/Defenders/DefensiveRocketsController.h"
#include "di/Container.h"

namespace Quorvel::Rockets::Defenders {

using Quor::DI::Container;
template <class T>
using Storage = Quor::MVRP::Storage::IEntitiesStorage<T>;

void DefensiveRocketsInstaller::InstallBindings(Container& container) {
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
            s.random = c.TryResolve<Engine::IRandomSource>();
            if (!s.random) {
                s.random = std::make_shared<Engine::RandomSource>();
            }
            return std::make_shared<DefensiveRocketsController>(std::move(s));
        })
        .As<IDefensiveRocketsController>()
        .As<Quor::Reactive::IDisposable>()
        .NonLazy();
}

}  // namespace Quorvel::Rockets::Defenders
