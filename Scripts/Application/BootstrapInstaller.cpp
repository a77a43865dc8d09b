/*
 * Fills the root container with the application-wide services. The engine objects handed over in
 * the context go in first, then the logger, then services built by factories that resolve their
 * own dependencies, then the features' installers. Because a factory runs only when its service is
 * resolved, a binding may depend on one made further down or by another installer. The logging
 * half derives a file name from the start of the run, reserves that file after thinning out the
 * older ones, and gives its path to the outputs that write and share it.
 */
#include "Application/BootstrapInstaller.h"

#include <ctime>

#include <fmt/format.h>

#include "Achievements/AchievementsInstaller.h"
#include "Analytics/AnalyticsInstaller.h"
#include "Application/ApplicationController.h"
#include "Application/BootstrapAsyncInitializer.h"
#include "Application/FolderRevealShareSheet.h"
#include "Application/LogFiles.h"
#include "Application/MVRPContainerTrick.h"
#include "Data/DataRepositoryInstaller.h"
#include "Game/Session/SessionModel.h"
#include "PersistentData/PersistentDataInstaller.h"
#include "PersistentData/PersistentDataSyncer.h"
#include "Progression/LegacyMigrationInstaller.h"
#include "Progression/LegacyMigrationManager.h"
#include "Progression/ProgressionInstaller.h"
#include "Rockets/WeaponTypeUtility.h"
#include "SceneSystem/AppSceneManager.h"
#include "SceneSystem/SceneLoader.h"
#include "SceneSystem/SceneLoadingFacade.h"
#include "Serialization/SerializationInstaller.h"
#include "Superweapons/DefaultSuperweaponsProvider.h"
#include "Tutorial/TutorialController.h"
#include "addressable-handles/AddressableLoader.h"
#include "addressable-handles/RefCountAddressableStorage.h"
#include "di/Container.h"
#include "engine-utilities/QuorvelLogger.h"
#include "engine/Scene/GameObject.h"
#include "engine/Storage/FileSystem.h"
#include "logging/Input/EngineLogInput.h"
#include "logging/Output/EngineLogOutput.h"
#include "logging/Output/HtmlLogOutput.h"
#include "logging/Output/ShareLogOutput.h"
#include "logging/QuorLog.h"
#include "time/Coroutines/CoroutineDispatcher.h"
#include "time/TimeControl/PauseManager.h"
#include "time/TimeControl/TimeManager.h"
#include "time/Update/LateUpdateManager.h"
#include "time/Update/UpdateManager.h"
#include "time/Utilities/RuntimeMainThreadDispatcher.h"

namespace Quorvel::Application {

using Quor::DI::Container;
using Quor::Reactive::IDisposable;
namespace Coroutines = Quor::QuorTime::Coroutines;
namespace TimeControl = Quor::QuorTime::TimeControl;
namespace Update = Quor::QuorTime::Update;
namespace Logging = Utilities::Logging;

namespace {

// Both the naming of a log and the removal of old ones go through this prefix. They have to keep
// sharing it, or the clean-up would no longer recognise the files that the naming made.
std::string LogFilePrefix(const Engine::ApplicationInfo& info) {
    return fmt::format("{} - {} - ", info.ProductName, info.Platform);
}

}  // namespace

// The name goes down to the minute only, so two runs started within the same minute get the same
// one. For that reason callers take the path that LogFiles::Reserve hands back and do not rebuild
// it from the name.
std::string BootstrapInstaller::LogFileName(const Engine::ApplicationInfo& info,
                                            std::chrono::system_clock::time_point time) {
    // localtime_r fills the struct passed to it, where plain localtime would return a buffer
    // shared by the whole process.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The tm fields count years from 1900 and months from 0: 5 January 2024, 09:07 arrives as 124,
    // 0, 5, 9, 7 and prints as 2024-01-05_09_07. The width in {:03} is a minimum, so a four-digit
    // year is printed in full.
    return LogFilePrefix(info) + fmt::format("{:03}-{:02}-{:02}_{:02}_{:02}.html", local.tm_year + 1900,
                                             local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

// Ends with a path even when the folder cannot be used: a std::exception from the steps below is
// logged, and the path is then put together by hand.
std::string BootstrapInstaller::ReserveLogFile(const Engine::ApplicationInfo& info) const {
    const auto& folder = context_.PersistentDataPath;
    std::string name = LogFileName(info, context_.StartTime);
    // LogFiles::Reserve is given the name without its extension, so the five characters of ".html"
    // come off here; the fallback path below puts them back.
    name.erase(name.size() - std::string_view(".html").size());
    try {
        // Flushes killed part-way leave their temporaries. Of the older logs, room is kept for this one.
        Engine::FileSystem::RemoveStaleTemporaries(folder, ".html");
        // With KEPT_LOG_FILES at 10, nine older logs may stay and this run's file makes the tenth.
        // This has to come before the reservation, or the new file would itself count among the
        // nine.
        LogFiles::RemoveOldest(folder, LogFilePrefix(info), KEPT_LOG_FILES - 1);
        return LogFiles::Reserve(folder, name).string();
    } catch (const std::exception& e) {
        // The flush at the end will say it again if the folder stays unwritable.
        Logging::QuorLog::Error(std::string("Could not create the log file: ") + e.what());
        // Start-up goes on with the plain path, so the outputs still have a target to write to
        // later.
        return (folder / (name + ".html")).string();
    }
}

// Needs the context's application, whose product name and platform go into the file name. The
// three outputs are built at once, while the logger itself waits in a factory until the container
// asks for it.
void BootstrapInstaller::InstallLogger(Container& container) {
    const auto& info = context_.Application->Info();
    const std::string path = ReserveLogFile(info);
    // The output does not touch the disk itself but calls this function with the target and the
    // document, so how the file is written is decided here. Each call replaces the file and does
    // not append to it.
    auto html = std::make_shared<Logging::Output::HtmlLogOutput>(
        path, info.ProductName, QUORVEL_VERSION, [](const std::string& target, std::string_view document) {
            // Private like every other file of the folder; a link at the name is replaced, not followed.
            Engine::FileSystem::WriteFileAtomically(target, document);
        });
    // Built from the same path as the HTML output, so what is shared is the file this run writes.
    auto share =
        std::make_shared<Logging::Output::ShareLogOutput>(path, std::make_shared<FolderRevealShareSheet>());
    auto engineOutput = std::make_shared<Logging::Output::EngineLogOutput>();
    auto engineInput = std::make_shared<Logging::Input::EngineLogInput>();
    // Each pair is an input with the outputs it feeds. Entries from QuorLog go to all three
    // outputs. Those from the engine's log skip the engine output, which would echo them back into
    // the log they came from.
    Logging::LoggerConfig config{{Logging::QuorLog::SharedInput(), {engineOutput, html, share}},
                                 {engineInput, {html, share}}};
    // The file output is reachable on its own so that the run's end can write the file.
    container.Bind<Logging::Output::HtmlLogOutput>().FromInstance(html);
    // NonLazy has the logger built without waiting for someone to resolve it, so the inputs are
    // connected from the start of the scope.
    container.Bind<Logging::QuorvelLogger>()
        .As<Logging::ILogger>()
        .As<IDisposable>()
        .AsSingle([config = std::move(config), engineInput, frames = context_.Frames,
                   early = context_.EarlyLog](Container&) {
            auto logger = std::make_shared<Logging::QuorvelLogger>(LOGGING_LEVEL, config, frames);
            // Early entries are replayed as if they had just arrived through QuorLog's input,
            // before the logger is handed to anyone, so they stand ahead of whatever it receives
            // afterwards. A context without a buffer simply has nothing to replay.
            if (early) {
                for (const auto& entry : early->Take()) {
                    logger->Receive(Logging::QuorLog::Input(), entry);
                }
            }
            return logger;
        })
        .NonLazy();
}

// Moving a binding can change behaviour, because ResolveAll returns services in binding order. Of
// the pausables bound here, for example, the pause manager gets the coroutine dispatcher first,
// then the update manager, then the late update manager.
void BootstrapInstaller::InstallBindings(Container& container) {
    // The engine's services.
    container.Bind<Engine::FrameLoop>().FromInstance(context_.Frames);
    container.Bind<Engine::Application>().FromInstance(context_.Application);
    // A missing input is left unbound instead of being bound as null, so a service that wants
    // input must allow for there being none.
    if (context_.Input) {
        container.Bind<Engine::Input>().FromInstance(context_.Input);
    }
    container.Bind<Engine::SceneManager>().FromInstance(context_.Scenes);
    container.Bind<Engine::IPreferencesStore>().FromInstance(context_.Preferences);
    // Unlike the input, the display can always be resolved: a headless one takes its place when
    // the context has none.
    container.Bind<Engine::IDisplay>().FromInstance(
        context_.Display ? context_.Display : std::make_shared<Engine::HeadlessDisplay>());
    container.Bind<Engine::AssetCatalogue>().FromInstance(context_.Assets);

    InstallLogger(container);
    // Persistent data and the scene manager both resolve this dispatcher, and as a single instance
    // it takes the main-thread jobs of both. The loop manager it asks for is the UpdateManager
    // bound further down.
    container.Bind<Utilities::RuntimeMainThreadDispatcher>()
        .As<Update::IUpdateable>()
        .As<IDisposable>()
        .AsSingle([](Container& c) {
            return std::make_shared<Utilities::RuntimeMainThreadDispatcher>(
                c.Resolve<Update::ILoopManager>());
        });
    // Runs on the frame loop directly and not through ILoopManager, so pausing reaches it by its
    // own IPausable binding.
    container.Bind<Coroutines::CoroutineDispatcher>()
        .As<Coroutines::ICoroutineDispatcher>()
        .As<TimeControl::IPausable>()
        .As<IDisposable>()
        .AsSingle([](Container& c) {
            return std::make_shared<Coroutines::CoroutineDispatcher>(c.Resolve<Engine::FrameLoop>());
        });
    container.Bind<ApplicationController>()
        .As<IApplicationController>()
        .As<AsyncLoading::ILateInitializable>()
        .AsSingle([](Container& c) {
            // The visibility manager and the music fader are not bound in this installer, and
            // BootstrapScope may run without a user interface or audio. TryResolve lets the
            // controller be built with null for either, whereas the services taken with Resolve
            // must be bound.
            return std::make_shared<ApplicationController>(
                *c.Resolve<Quor::MVRP::Model::IModelFactory<Game::Session::ISession>>(),
                c.TryResolve<UiSystem::IUiVisibilityManager>(), c.Resolve<SceneSystem::IAppSceneManager>(),
                c.Resolve<Coroutines::ICoroutineDispatcher>(), c.TryResolve<Audio::IMenuMusicFader>(),
                c.Resolve<Engine::Application>());
        })
        .NonLazy();
    // The time manager takes no dependencies, which keeps the chain from pause manager to update
    // manager to time manager free of a cycle.
    container.BindInterfaces<TimeControl::TimeManager>().As<TimeControl::ITimeManager>().AsSingle(
        [](Container&) { return std::make_shared<TimeControl::TimeManager>(); });
    container.BindInterfaces<TimeControl::PauseManager>().As<TimeControl::IPause>().AsSingle(
        [](Container& c) {
            // The list is gathered when this factory runs, so a pausable has to be bound before
            // the pause manager is first resolved.
            return std::make_shared<TimeControl::PauseManager>(c.ResolveAll<TimeControl::IPausable>());
        });
    container.Bind<Update::UpdateManager>()
        .As<Update::ILoopManager>()
        .As<TimeControl::IPausable>()
        .As<IDisposable>()
        .AsSingle([](Container& c) {
            return std::make_shared<Update::UpdateManager>(c.Resolve<TimeControl::ITimeManager>(),
                                                           c.Resolve<Engine::FrameLoop>());
        })
        .NonLazy();
    container.Bind<Update::LateUpdateManager>().As<TimeControl::IPausable>().As<IDisposable>().AsSingle(
        [](Container& c) {
            return std::make_shared<Update::LateUpdateManager>(c.Resolve<TimeControl::ITimeManager>(),
                                                               c.Resolve<Engine::FrameLoop>());
        });
    container.BindInterfaces<Quor::AddressableHandles::AddressableLoader>()
        .As<Quor::AddressableHandles::IAddressableLoader>()
        .AsSingle([](Container& c) {
            return std::make_shared<Quor::AddressableHandles::AddressableLoader>(
                c.Resolve<Engine::AssetCatalogue>());
        })
        .NonLazy();
    // Object templates, released as soon as their last holder lets go.
    container.BindInterfaces<Quor::AddressableHandles::RefCountAddressableStorage<Engine::GameObject>>()
        .As<Quor::AddressableHandles::IAddressableStorage<Engine::GameObject>>()
        .AsSingle([](Container& c) {
            return std::make_shared<Quor::AddressableHandles::RefCountAddressableStorage<Engine::GameObject>>(
                c.Resolve<Quor::AddressableHandles::IAddressableLoader>(), c.Resolve<Engine::FrameLoop>(),
                0.0f);
        });
    container.BindInterfaces<Superpowers::SuperpowersInfo>()
        .As<Superpowers::ISuperpowersReader>()
        .FromInstance(context_.Superpowers);
    container.Bind<MVRPContainerTrick>().AsSingle(
        [](Container&) { return std::make_shared<MVRPContainerTrick>(); });
    // The migration manager and the syncer come from installers further down. Resolving the late
    // initializers also builds them, so everything their factories need must be bound before this
    // one runs.
    container.Bind<BootstrapAsyncInitializer>()
        .As<Quor::DI::IInitializable>()
        .As<AsyncLoading::ILoadingProgress>()
        .As<IDisposable>()
        .AsSingle([](Container& c) {
            return std::make_shared<BootstrapAsyncInitializer>(
                c.Resolve<Game::Migration::LegacyMigrationManager>(),
                c.Resolve<Game::PersistentData::PersistentDataSyncer>(),
                c.ResolveAll<AsyncLoading::ILateInitializable>());
        })
        .NonLazy();
    container.BindInterfaces<Superweapons::DefaultSuperweaponsProvider>()
        .As<Superweapons::ISuperweaponsProvider>()
        .AsSingle([](Container&) {
            // The range is copied into a vector of its own, so the provider's list stays apart
            // from the shared table.
            const auto& all = Rockets::WeaponTypeUtility::Superweapons;
            return std::make_shared<Superweapons::DefaultSuperweaponsProvider>(
                std::vector<Rockets::WeaponType>(all.begin(), all.end()));
        });

    container.Install(Data::DataRepositoryInstaller(context_.StaticData));
    // The second argument works in two stages: given the container it finds the dispatcher, and
    // then it returns the function that posts jobs to it. That function shares ownership of the
    // dispatcher, so a job can still be posted for as long as someone holds the function.
    container.Install(
        Game::PersistentData::PersistentDataInstaller(context_.PersistentDataPath, [](Container& c) {
            auto dispatcher = c.Resolve<Utilities::RuntimeMainThreadDispatcher>();
            return [dispatcher](std::function<void()> job) { dispatcher->RunOnMainThread(std::move(job)); };
        }));
    container.Install(Game::Migration::LegacyMigrationInstaller{});
    container.Install(Game::Session::Generated::SessionInstallerBase{});
    container.Install(Serialization::SerializationInstaller{});
    container.Install(Progression::ProgressionInstaller{});
    // The achievements' refreshers initialize late after the application controller, whose menu
    // loads asynchronously: they have refreshed from the loaded progression before it is shown.
    container.Install(
        Achievements::AchievementsInstaller(context_.Achievements, context_.SuperweaponBindings));
    container.Install(Analytics::AnalyticsInstaller{});

    container.BindInterfaces<SceneSystem::SceneLoader>().As<SceneSystem::ISceneLoader>().AsSingle(
        [](Container& c) {
            return std::make_shared<SceneSystem::SceneLoader>(c.Resolve<Engine::SceneManager>());
        });
    container.Bind<SceneSystem::AppSceneManager>().As<SceneSystem::IAppSceneManager>().AsSingle(
        [](Container& c) {
            // The scene-events receiver it announces to is the facade.
            return std::make_shared<SceneSystem::AppSceneManager>(
                c.Resolve<SceneSystem::ISceneLoader>(), c.Resolve<SceneSystem::SceneLoadingFacade>(),
                c.Resolve<Utilities::RuntimeMainThreadDispatcher>(), c.Resolve<Engine::SceneManager>(),
                c.Resolve<Engine::Application>());
        });
    // One instance serves both types: the scene manager resolves the concrete class to announce
    // to, and other code reading ISceneLoadingFacade sees the state those announcements left.
    container.Bind<SceneSystem::SceneLoadingFacade>().As<SceneSystem::ISceneLoadingFacade>().AsSingle(
        [](Container&) { return std::make_shared<SceneSystem::SceneLoadingFacade>(); });

    // The sequences are read from the data table when the repository is first resolved, and once
    // only, so the data reader must be bound by then.
    container.Bind<Tutorial::TutorialSequenceRepository>().AsSingle([](Container& c) {
        return std::make_shared<Tutorial::TutorialSequenceRepository>(
            Tutorial::TutorialSequenceRepository::FromDataTable(
                *c.Resolve<Quor::DataManagement::IDataRepositoryReader>()));
    });
    container.Bind<Tutorial::TutorialSequencer>().AsSingle([](Container& c) {
        // As with the application controller, the window manager may be null when no user
        // interface is installed.
        return std::make_shared<Tutorial::TutorialSequencer>(
            c.Resolve<Tutorial::TutorialSequenceRepository>(),
            c.TryResolve<UiSystem::IWindowVisibilityManager>());
    });
    container.Bind<Tutorial::TutorialController>()
        .As<Tutorial::ITutorialTrigger>()
        .As<Tutorial::ITutorialProgress>()
        .AsSingle([](Container& c) {
            // The callback holds the application weakly, so the tutorial controller does not keep
            // it alive.
            return std::make_shared<Tutorial::TutorialController>(
                c.Resolve<Tutorial::TutorialController::ProgressAccess>(),
                c.Resolve<Tutorial::TutorialSequencer>(),
                [application = std::weak_ptr(c.TryResolve<Engine::Application>())] {
                    // Once the application is gone the lock gives null and the answer is false,
                    // the same as when there is no player.
                    auto live = application.lock();
                    return live && live->HasPlayer();
                });
        });
}

}  // namespace Quorvel::Application
