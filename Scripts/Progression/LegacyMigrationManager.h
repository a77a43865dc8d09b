#pragma once

#include <filesystem>
#include <memory>

#include "PersistentData/PersistentProgressionData.h"
#include "Progression/ILegacyDataAccess.h"
#include "Superpowers/ISuperpowersReader.h"
#include "async-loading/IAsyncInitializable.h"
#include "persistent-data/IPersistentDataAccess.h"
#include "persistent-data/Migration/IMigrationLock.h"
#include "reactive/ReactiveProperty.h"

namespace Quorvel::Game::Migration {

// Once per installation, builds the "Progression" container from the progress an earlier
// release kept in the preferences store, writes it at once and sets the marker. Runs before
// the containers are loaded. A "Progression" file that already exists is never replaced:
// the marker is set and nothing is read. Always completes at once with Ok.
class LegacyMigrationManager final : public AsyncLoading::IAsyncInitializable {
public:
    using ProgressionAccess = Quorvel::PersistentData::IPersistentDataAccess<
        Quorvel::Game::PersistentData::PersistentProgressionData>;

    LegacyMigrationManager(std::shared_ptr<Quorvel::PersistentData::Migration::IMigrationLock> migrationLock,
                           std::shared_ptr<const ILegacyDataAccess> legacyDataAccess,
                           std::shared_ptr<ProgressionAccess> persistentDataAccess,
                           std::shared_ptr<const Superpowers::ISuperpowersReader> superpowersReader,
                           std::filesystem::path progressionFile);

    Quor::Reactive::IObservable<float>& Progress() override { return progress_; }
    AsyncLoading::AsyncOperation<AsyncLoading::Result> InitializeAsync() override;

private:
    void Migrate();
    void CompleteLock();

    std::shared_ptr<Quorvel::PersistentData::Migration::IMigrationLock> migrationLock_;
    std::shared_ptr<const ILegacyDataAccess> legacyDataAccess_;
    std::shared_ptr<ProgressionAccess> persistentDataAccess_;
    std::shared_ptr<const Superpowers::ISuperpowersReader> superpowersReader_;
    std::filesystem::path progressionFile_;
    Quor::Reactive::ReactiveProperty<float> progress_{1.0f};
};

}  // namespace Quorvel::Game::Migration
