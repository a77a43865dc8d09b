#pragma once

#include <filesystem>
#include <functional>

#include "di/IInstaller.h"
#include "persistent-data/Threading/ThreadedExecutor.h"

namespace Quorvel::Game::PersistentData {

// Binds the persistence services of the application scope, in this order: the file-name
// helper over the persistent data folder, the file store, the JSON converter, the syncer's
// executor (itself), the syncer (eager; under IAsyncInitializable,
// IDataSynchronizationMonitor and itself), the
// "Progression", "GameSave" and "TutorialProgress" managers (each under its
// IPersistentDataAccess<...>, its cheat interface, PersistentDataManager and itself), and
// the legacy migration marker as IMigrationLock.
class PersistentDataInstaller final : public Quor::DI::IInstaller {
public:
    static constexpr const char* MigrationLockFileName = ".legacyMigrationLock";

    // How the syncer reaches the main thread, made from the container being installed.
    using MainThreadQueueFactory =
        std::function<Quorvel::PersistentData::Threading::ThreadedExecutor::MainThreadQueue(
            Quor::DI::Container&)>;

    PersistentDataInstaller(std::filesystem::path persistentDataPath, MainThreadQueueFactory mainThread);

    void InstallBindings(Quor::DI::Container& container) override;

private:
    std::filesystem::path persistentDataPath_;
    MainThreadQueueFactory mainThread_;
};

}  // namespace Quorvel::Game::PersistentData
