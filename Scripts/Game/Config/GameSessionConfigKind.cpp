/*
 * Wires up match configurations in the container. The factory's defaults are worked out once, from
 * the tables and the catalogue, and its builder hands the same services to each model it makes.
 * The storage is built on the presenter factory, and the factory in turn on the storage, so
 * resolving the factory brings up the whole chain.
 */
#include "Game/Config/GameSessionConfigKind.h"

#include <algorithm>

#include "data-management/Generated/Tables.h"
#include "data-management/IDataRepositoryReader.h"

namespace Quorvel::Game::Config::Generated {

using Quor::DI::Container;
namespace Stores = Quor::MVRP::Storage;

void GameSessionConfigInstallerBase::InstallBindings(Container& container) {
    container.Bind<GameSessionConfigFactory>()
        .AsSingle([](Container& c) {
            using Tables = Quor::DataManagement::Generated::Tables;
            GameSessionConfigFactory::Defaults defaults;
            // The reader is optional; without one the default count stays 0.
            if (auto reader = c.TryResolve<Quor::DataManagement::IDataRepositoryReader>()) {
                defaults.EnemiesCount =
                    reader->Read(Tables::SUPERPOWERS, Tables::Superpowers::Headers::DEFAULT_ENEMY_SUPERPOWERS)
                        .GetInt(0);
            }
            GameSessionConfigModel::Services services{
                c.Resolve<Superpowers::ISuperpowersReader>(), c.Resolve<Achievements::IUnlocksMonitor>(),
                c.Resolve<Superweapons::SuperweaponsBindingsRepository>(),
                c.TryResolve<Engine::IRandomSource>()};
            // Filled in before the builder copies the services, so all configurations draw from
            // one random source instead of each making its own.
            if (!services.Random) {
                services.Random = std::make_shared<Engine::RandomSource>();
            }
            // Create() without arguments makes one zero of bonus research for each of these paths.
            defaults.ResearchPaths = services.Superpowers->ResearchPaths().size();
            // The tables' default never asks for more opponents than there are other superpowers.
            const int others = static_cast<int>(services.Superpowers->AvailableSuperpowers().size()) - 1;
            // With a table default of 5 and four superpowers, others is 3 and so is the result. An
            // empty catalogue gives others = -1, which the outer max lifts to 0.
            defaults.EnemiesCount = std::max(0, std::min(defaults.EnemiesCount, others));
            return std::make_shared<GameSessionConfigFactory>(
                c.Resolve<Stores::IEntitiesStorage<IGameSessionConfig>>(),
                [services](int id, int enemies, std::vector<Rockets::WeaponType> superweapons,
                           std::vector<int> bonus) {
                    return std::make_shared<GameSessionConfigModel>(id, enemies, std::move(superweapons),
                                                                    std::move(bonus), services);
                },
                defaults);
        })
        .As<GameSessionConfigKind::FactoryContract>();

    container.Bind<GameSessionConfigReactivePresenterFactory>().AsSingle([](Container& c) {
        // Looked up once, when the presenter factory is built, and then shared by its presenters.
        // A window or camera bound after that is not picked up, and one that is missing stays
        // null.
        GameSessionConfigReactivePresenter::Views views{
            c.TryResolve<UiSystem::MenuWindows::ISuperpowerSelectionWindow>(),
            c.TryResolve<UiSystem::MenuWindows::ISuperweaponSelectionWindow>(),
            c.TryResolve<QuorCamera::ISuperpowerSelectionCamera>(),
            c.TryResolve<UiSystem::MenuWindows::ISuperpowerSelectionDisplayInfo>()};
        return std::make_shared<GameSessionConfigReactivePresenterFactory>(
            [views](const std::shared_ptr<GameSessionConfigModel>& model) {
                return std::make_shared<GameSessionConfigReactivePresenter>(model, views);
            });
    });

    // One instance answers to all the contracts below, so what the factory adds through the
    // entities storage is also what a reader of the singleton storage sees.
    container.Bind<GameSessionConfigStorage>()
        .AsSingle([](Container& c) {
            return std::make_shared<GameSessionConfigStorage>(
                c.Resolve<GameSessionConfigReactivePresenterFactory>());
        })
        .As<Stores::IEntitiesStorage<IGameSessionConfig>>()
        .As<Stores::IStorage>()
        .As<Quor::Reactive::IDisposable>()
        .As<Stores::ISingletonStorage<IGameSessionConfig>>();
}

}  // namespace Quorvel::Game::Config::Generated
