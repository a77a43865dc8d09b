/*
 * Registers in one container what the menu needs to set up a match: the views, the sources the
 * configuration reads, the configuration itself and the objects driving the menu's windows. Most
 * entries are factories that resolve their collaborators from the container they are given, so a
 * binding made here can serve the later ones. Required collaborators go through Resolve; windows,
 * advertisements, random source and save access go through TryResolve and may be absent. The
 * controllers share the match configuration through its singleton storage.
 */
#include "Game/WindowControllers/GameSessionConfigInstaller.h"

#include "Achievements/UnlocksInfo.h"
#include "Data/MailUnlockables.h"
#include "Data/StaticData.h"
#include "Game/Config/GameSessionConfigController.h"
#include "Game/Config/GameSessionConfigKind.h"
#include "Game/WindowControllers/MainMenuController.h"
#include "Game/WindowControllers/SuperpowerSelectionController.h"
#include "Game/WindowControllers/SuperpowerSelectionDisplayInfo.h"
#include "Game/WindowControllers/SuperweaponSelectionController.h"
#include "data-management/Generated/Tables.h"
#include "data-management/IDataRepositoryReader.h"
#include "di/IInitializable.h"
#include "persistent-data/IO/LocalFileIO.h"
#if QUORVEL_DEVELOPER_TOOLS
#include "Development/MainMenuCheatsInstaller.h"
#endif

namespace Quorvel::Game::WindowControllers {

using Quor::DI::Container;
using Tables = Quor::DataManagement::Generated::Tables;
using ConfigStorage = Quor::MVRP::Storage::ISingletonStorage<Config::IGameSessionConfig>;
using ProgressionAccess = Achievements::UnlocksInfo::ProgressionAccess;

namespace {

// A null view stays unbound instead of being bound as a null instance. The controllers' factories
// ask for the windows with TryResolve, so a menu without windows can still be built.
template <class T>
void BindView(Container& container, const std::shared_ptr<T>& view) {
    if (view) {
        container.Bind<T>().FromInstance(view);
    }
}

}  // namespace

// The order runs from views and data sources to the generated configuration bindings and then the
// controllers that use them. Each HasBinding check lets an existing binding win, so a source the
// application already provides is not replaced by a second one in this scope.
void GameSessionConfigInstaller::InstallBindings(Container& container) {
    BindView(container, views_.MainMenuWindow);
    BindView(container, views_.SuperpowerSelectionWindow);
    BindView(container, views_.SuperweaponSelectionWindow);
    BindView(container, views_.SelectionCamera);
    // What the configuration reads, where the application does not bind it.
    if (!container.HasBinding<Data::IMailUnlockables>()) {
        container.Bind<Data::MailUnlockables>().As<Data::IMailUnlockables>().AsSingle([](Container& c) {
            return std::make_shared<Data::MailUnlockables>(
                *c.Resolve<Quor::DataManagement::IDataRepositoryReader>());
        });
    }
    if (!container.HasBinding<Achievements::IUnlocksMonitor>()) {
        // The initial and newsletter unlocks only: the application's achievements are not there.
        container.Bind<Achievements::UnlocksInfo>().As<Achievements::IUnlocksMonitor>().AsSingle(
            [](Container& c) {
                auto unlocks = std::make_shared<Achievements::UnlocksInfo>(
                    *c.Resolve<Quor::DataManagement::IDataRepositoryReader>(),
                    c.TryResolve<ProgressionAccess>(), c.Resolve<Data::IMailUnlockables>());
                // Init runs inside the factory, so whoever resolves the monitor gets it already
                // initialized. Progression access is optional here, while the reader and the mail
                // unlockables must be resolvable.
                unlocks->Init();
                return unlocks;
            });
    }
    if (!container.HasBinding<Superweapons::SuperweaponsBindingsRepository>()) {
        container.Bind<Superweapons::SuperweaponsBindingsRepository>().FromInstance(
            std::make_shared<Superweapons::SuperweaponsBindingsRepository>(bindings_));
    }

    container.Install(Config::Generated::GameSessionConfigInstallerBase{});
    // Besides its own type, the controller is bound as IInitializable and IDisposable, the roles
    // through which it can be started and disposed without being named. It works on the entities
    // storage of configurations, whereas the window controllers below take the singleton storage.
    container.Bind<Config::GameSessionConfigController>()
        .As<Quor::DI::IInitializable>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container& c) {
            return std::make_shared<Config::GameSessionConfigController>(
                c.Resolve<Config::GameSessionConfigFactory>(),
                c.Resolve<Quor::MVRP::Storage::IEntitiesStorage<Config::IGameSessionConfig>>());
        })
        .NonLazy();
    container.Bind<SuperpowerSelectionController>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container& c) {
            auto reader = c.Resolve<Quor::DataManagement::IDataRepositoryReader>();
            auto data = c.Resolve<Data::StaticData>();
            // The limits are read once, when the controller is made. The enemy range comes from
            // StaticData; the hardcore minimum and the bonus research count are each the entry at
            // index 0 of their table column.
            SuperpowerSelectionController::Limits limits{
                data->MinEnemiesCount(), data->MaxEnemiesCount(),
                reader->Read(Tables::SUPERPOWERS, Tables::Superpowers::Headers::MIN_ENEMIES_HARDCORE)
                    .GetInt(0),
                reader->Read(Tables::ADS, Tables::Ads::Headers::BONUS_RESEARCH_COUNT).GetInt(0)};
            return std::make_shared<SuperpowerSelectionController>(
                SuperpowerSelectionController::Services{
                    c.Resolve<ConfigStorage>(), c.Resolve<Superpowers::ISuperpowersReader>(),
                    c.Resolve<Achievements::IUnlocksMonitor>(), c.Resolve<Data::IMailUnlockables>(),
                    c.TryResolve<Engine::IRandomSource>(),
                    c.TryResolve<UiSystem::MenuWindows::ISuperpowerSelectionWindow>(),
                    c.TryResolve<Ads::IAdsCommandFactory>()},
                limits);
        })
        .NonLazy();
    // Unlike the controllers around it, this one is not marked NonLazy: it supplies information to
    // the selection window through its interface and starts nothing by itself.
    container.Bind<SuperpowerSelectionDisplayInfo>()
        .As<UiSystem::MenuWindows::ISuperpowerSelectionDisplayInfo>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container& c) {
            return std::make_shared<SuperpowerSelectionDisplayInfo>(
                c.Resolve<Superpowers::ISuperpowersReader>(), c.Resolve<Achievements::IUnlocksMonitor>(),
                c.Resolve<Data::IMailUnlockables>(), c.TryResolve<ProgressionAccess>(),
                c.TryResolve<Progression::IProgressionNotifier>(),
                c.TryResolve<Achievements::ISuperpowerAchievementsProvider>());
        });
    // The views are captured by value because the factory can run after the installer is gone:
    // MenuSceneScope passes a temporary installer and starts the container in a later statement.
    // Capturing `this` would leave the factory with a dangling pointer. MenuCameraPosition may be
    // an empty function when the scene has no camera rig.
    container.Bind<SuperweaponSelectionController>()
        .AsSingle([views = views_](Container& c) {
            return std::make_shared<SuperweaponSelectionController>(SuperweaponSelectionController::Services{
                c.Resolve<ConfigStorage>(), c.Resolve<Application::IApplicationController>(),
                c.Resolve<Achievements::IUnlocksMonitor>(), views.MenuCameraPosition,
                c.Resolve<Superweapons::SuperweaponsBindingsRepository>(),
                c.TryResolve<UiSystem::MenuWindows::ISuperweaponSelectionWindow>(),
                c.TryResolve<Ads::IAdsCommandFactory>(), c.TryResolve<Engine::IRandomSource>()});
        })
        .NonLazy();
    container.Bind<MainMenuController>()
        .AsSingle([views = views_](Container& c) {
            return std::make_shared<MainMenuController>(
                c.TryResolve<UiSystem::MenuWindows::IMainMenuWindow>(), c.Resolve<ConfigStorage>(),
                views.MenuCameraPosition, c.TryResolve<MainMenuController::GameSaveAccess>(),
                c.Resolve<Application::IApplicationController>(), c.TryResolve<Ads::IAdsCommandFactory>(),
                views.CameraController,
                [files = std::dynamic_pointer_cast<Quorvel::PersistentData::IO::LocalFileIO>(
                     c.TryResolve<Quorvel::PersistentData::IO::IPersistentDataIO>())] {
                    // The cast leaves `files` null when there is no persistent data IO or it is
                    // not a LocalFileIO. The answer is then false, so the main menu does not
                    // report an unreadable save for such storage.
                    return files && files->WasSetAside("GameSave");
                });
        })
        .NonLazy();
#if QUORVEL_DEVELOPER_TOOLS
    // After the main-menu controller, whose continue command the fake save runs.
    container.Install(Development::MainMenuCheatsInstaller{});
#endif
}

}  // namespace Quorvel::Game::WindowControllers
