#include "Progression/LegacyMigrationManager.h"

#include <exception>

#include "engine/Storage/FileSystem.h"
#include "logging/ExceptionText.h"
#include "logging/QuorLog.h"

namespace Quorvel::Game::Migration {

using Quorvel::Game::PersistentData::PersistentProgressionData;
using Quorvel::Game::PersistentData::SuperpowerPlayStats;
using Utilities::Logging::QuorLog;

LegacyMigrationManager::LegacyMigrationManager(
    std::shared_ptr<Quorvel::PersistentData::Migration::IMigrationLock> migrationLock,
    std::shared_ptr<const ILegacyDataAccess> legacyDataAccess,
    std::shared_ptr<ProgressionAccess> persistentDataAccess,
    std::shared_ptr<const Superpowers::ISuperpowersReader> superpowersReader,
    std::filesystem::path progressionFile)
    : migrationLock_(std::move(migrationLock)),
      legacyDataAccess_(std::move(legacyDataAccess)),
      persistentDataAccess_(std::move(persistentDataAccess)),
      superpowersReader_(std::move(superpowersReader)),
      progressionFile_(std::move(progressionFile)) {}

AsyncLoading::AsyncOperation<AsyncLoading::Result> LegacyMigrationManager::InitializeAsync() {
    if (migrationLock_->IsMigrationNeeded()) {
        if (Engine::FileSystem::Exists(progressionFile_)) {
            // A marker lost after the container was written (a restored backup, a wiped
            // folder of markers): the container is newer than anything the old keys hold.
            QuorLog::Info("Progression container already exists; legacy progress is not migrated");
        } else {
            Migrate();
        }
        CompleteLock();
    }
    return AsyncLoading::AsyncOperation<AsyncLoading::Result>::FromResult(AsyncLoading::Result::CreateOk());
}

void LegacyMigrationManager::Migrate() {
    // The record of a container without a file: counters 0, empty lists, no faction.
    PersistentProgressionData data{};
    for (const auto& superpower : superpowersReader_->AvailableSuperpowers()) {
        const std::string& name = superpower->Name();
        SuperpowerPlayStats stats;
        if (legacyDataAccess_->TryGetStats(name, stats)) {
            data.SuperpowerPlayStats.push_back(stats);
            data.GamesPlayed += stats.PlayCount;
        }
        if (legacyDataAccess_->HasConquerAchievement(name)) {
            data.ConqueringAchievementsUnlocked.push_back(name);
        }
    }
    data.MailSubmitted = legacyDataAccess_->MailSubmitted();
    data.WorldPeaceAchieved = legacyDataAccess_->WorldPeaceAchieved();
    data.MaxOpponentsBeaten = legacyDataAccess_->MaxOpponentsBeaten();
    data.CharactersUnlocked = data.WinsCount();
    // A failed write is logged by the container store; the marker is still set below, so
    // the old values are not read again.
    persistentDataAccess_->WriteImmediate(data);
}

void LegacyMigrationManager::CompleteLock() {
    try {
        migrationLock_->CompleteMigration();
    } catch (...) {
        QuorLog::Error("Failed to write the legacy migration marker: " +
                       Utilities::Logging::ExceptionText(std::current_exception()));
    }
}

}  // namespace Quorvel::Game::Migration
