/*
 * Wires the save system together in the application's container. InstallBindings records how each
 * service is built, and the factories look up what they need through the container when they run,
 * so the file store gets its path helper and the syncer gets its managers without the installer
 * holding either. The folder path and the main-thread factory are copied into the lambdas, which
 * therefore do not depend on how long the installer lives.
 */
#include "PersistentData/PersistentDataInstaller.h"

#include "PersistentData/GameSaveDataManager.h"
#include "PersistentData/JsonConverter.h"
#include "PersistentData/PersistentDataSyncer.h"
#include "PersistentData/ProgressionDataManager.h"
#include "PersistentData/TutorialProgressDataManager.h"
#include "di/Container.h"
#include "persistent-data/IO/LocalFileIO.h"
#include "persistent-data/IO/PersistentDataHelper.h"
#include "persistent-data/Migration/FileMigrationLock.h"

namespace Quorvel::Game::PersistentData {

using Quor::DI::Container;
using namespace Quorvel::PersistentData;

// An empty mainThread is accepted here and shows up only when the executor is built, as
// std::bad_function_call.
PersistentDataInstaller::PersistentDataInstaller(std::filesystem::path persistentDataPath,
                                                 MainThreadQueueFactory mainThread)
    : persistentDataPath_(std::move(persistentDataPath)), mainThread_(std::move(mainThread)) {}

void PersistentDataInstaller::InstallBindings(Container& container) {
    container.Bind<IO::PersistentDataHelper>().AsSingle([path = persistentDataPath_](Container&) {
        return std::make_shared<IO::PersistentDataHelper>(path);
    });
    container.BindInterfaces<IO::LocalFileIO>().As<IO::IPersistentDataIO>().AsSingle([](Container& c) {
        return std::make_shared<IO::LocalFileIO>(c.Resolve<IO::PersistentDataHelper>());
    });
    container.BindInterfaces<JsonConverter>().As<Converters::IPersistentDataConverter>().AsSingle(
        [](Container&) { return std::make_shared<JsonConverter>(); });
    // Reachable on its own, so that a fixed-step run can wait for its workers.
    container.Bind<Threading::ThreadedExecutor>().AsSingle([mainThread = mainThread_](Container& c) {
        // The factory is called with the container at this point, so whatever it looks up must be
        // resolvable when the executor is first built.
        return std::make_shared<Threading::ThreadedExecutor>(mainThread(c));
    });
    container.Bind<PersistentDataSyncer>()
        .As<AsyncLoading::IAsyncInitializable>()
        .As<IDataSynchronizationMonitor>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([](Container& c) {
            // ResolveAll gathers managers whose bindings come further down, so this must run after
            // they are registered. A manager bound without As<Managers::PersistentDataManager>()
            // would be missing from the list, and the syncer would neither load nor save it.
            return std::make_shared<PersistentDataSyncer>(
                c.ResolveAll<Managers::PersistentDataManager>(), c.Resolve<IO::IPersistentDataIO>(),
                c.Resolve<Converters::IPersistentDataConverter>(), c.Resolve<Threading::ThreadedExecutor>());
        })
        .NonLazy();
    // Bound in this order, which is the syncer's list of managers.
    container.Bind<ProgressionDataManager>()
        .As<IPersistentDataAccess<PersistentProgressionData>>()
        .As<Development::Cheats::IResetProgressCheat>()
        .As<Managers::PersistentDataManager>()
        .AsSingle([](Container&) { return std::make_shared<ProgressionDataManager>(); });
    container.Bind<GameSaveDataManager>()
        .As<IPersistentDataAccess<PersistentGameSave>>()
        .As<Managers::PersistentDataManager>()
        .AsSingle([](Container&) { return std::make_shared<GameSaveDataManager>(); });
    container.Bind<TutorialProgressDataManager>()
        .As<IPersistentDataAccess<Tutorial::TutorialProgress>>()
        .As<Development::Cheats::IResetTutorialCheat>()
        .As<Managers::PersistentDataManager>()
        .AsSingle([](Container&) { return std::make_shared<TutorialProgressDataManager>(); });
    container.BindInterfaces<Migration::FileMigrationLock>().As<Migration::IMigrationLock>().AsSingle(
        [path = persistentDataPath_](Container&) {
            // The marker sits directly in the data folder: for a folder "data" the path is
            // "data/.legacyMigrationLock".
            return std::make_shared<Migration::FileMigrationLock>(path / MigrationLockFileName);
        });
}

}  // namespace Quorvel::Game::PersistentData
