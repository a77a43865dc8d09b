/*
 * Exercises the one-time move of old per-superpower preference counters into the progression
 * record. Each test fills a preferences store, runs a newly built migration manager on files in a
 * temporary folder, and reads the result back from a data manager that the fixture keeps. The
 * marker file in that folder outlives each migration manager, so two runs within one test behave
 * like two starts of the game. A counter on the manager's priority event tells an immediate save
 * from none.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CapturingLog.h"
#include "Data/DataAssetsLoader.h"
#include "Data/DataRepositoryInstaller.h"
#include "PersistentData/ProgressionDataManager.h"
#include "Progression/LegacyDataAccess.h"
#include "Progression/LegacyMigrationManager.h"
#include "ShippedDataSet.h"
#include "Superpowers/SuperpowersInfo.h"
#include "TemporaryFolder.h"
#include "engine/Storage/FileSystem.h"
#include "engine/Storage/PreferencesStore.h"
#include "persistent-data/Migration/FileMigrationLock.h"

namespace {

using Quorvel::Game::Migration::LegacyDataAccess;
using Quorvel::Game::Migration::LegacyMigrationManager;
using Quorvel::Game::PersistentData::ProgressionDataManager;
using Quorvel::Game::PersistentData::SuperpowerPlayStats;
using Quorvel::Superpowers::ISuperpowerData;
using Quorvel::Superpowers::SuperpowerData;
using Quorvel::Superpowers::SuperpowersInfo;

// The function-local static builds the tables on the first call and hands the same instance to
// every later caller, so tests must treat it as read-only; the const return type enforces that.
std::shared_ptr<const Quor::DataManagement::IDataRepositoryReader> ShippedTables() {
    static auto repository = Quorvel::Testing::ShippedDataSet();
    return repository;
}

// Builds a superpower list from bare names. Order matters: the first test expects the USA row
// before the Russia row, as they are listed here.
std::shared_ptr<SuperpowersInfo> Catalogue(const std::vector<std::string>& names) {
    std::vector<std::shared_ptr<const ISuperpowerData>> entries;
    int id = 0;
    for (const auto& name : names) {
        // Incremented before use, so ids start at 1: USA is 1, Russia 2, China 3 and Iran 4. Each
        // entry's only country reuses that number.
        ++id;
        auto entry = std::make_shared<SuperpowerData>(id);
        entry->SetName(name);
        entry->AddCountry({id, 0, 0, 0});
        entries.push_back(std::move(entry));
    }
    return std::make_shared<SuperpowersInfo>(std::move(entries));
}

struct MigrationFixture : ::testing::Test {
    Quorvel::Testing::TemporaryFolder folder;
    std::shared_ptr<Quorvel::Engine::PreferencesStore> preferences =
        std::make_shared<Quorvel::Engine::PreferencesStore>();
    std::shared_ptr<ProgressionDataManager> manager = std::make_shared<ProgressionDataManager>();
    // Depends on folder being declared above, since members are initialised in declaration order.
    // Only one test creates this file; elsewhere the path names nothing when the migration starts.
    std::filesystem::path progressionFile = folder / "Progression.qv";
    int immediateWrites = 0;

    void SetUp() override {
        // Subscribed before any test body runs, so a save made during migration cannot be missed.
        manager->PriorityDataModified.Add([this](const std::string&) { ++immediateWrites; });
    }

    // Every call gives a new migration manager over the same marker path, preferences and data
    // manager. Whatever carries over between two runs therefore lies in those, not in the
    // migration object.
    LegacyMigrationManager Make(std::vector<std::string> superpowers = {"USA", "Russia", "China", "Iran"}) {
        return LegacyMigrationManager(std::make_shared<Quorvel::PersistentData::Migration::FileMigrationLock>(
                                          folder / ".legacyMigrationLock"),
                                      std::make_shared<LegacyDataAccess>(ShippedTables(), preferences),
                                      manager, Catalogue(superpowers), progressionFile);
    }
    // Nothing here pumps frames, so the operation has to be complete when it is returned. IsDone
    // is tested first so that Value is not read from a pending operation, which counts as a failed
    // run.
    bool Run(LegacyMigrationManager migration) {
        auto operation = migration.InitializeAsync();
        return operation.IsDone() && operation.Value().Status() == Quorvel::AsyncLoading::Status::Ok;
    }
};

// Totals are derived from the rows: 3 + 4 plays give 7 games, and 2 + 1 wins give 3 characters.
// China has no play count, so it appears among the conquests but gets no stats row.
TEST_F(MigrationFixture, OldPreferenceValuesBecomeTheProgressionOnce) {
    preferences->SetInt("USA_PLAY_COUNT", 3);
    preferences->SetInt("USA_WIN_COUNT", 2);
    preferences->SetInt("USA_HARDCORE_WON", 1);
    preferences->SetInt("RUSSIA_PLAY_COUNT", 4);
    preferences->SetInt("RUSSIA_WIN_COUNT", 1);
    preferences->SetInt("CHINA_CONQUERED", 1);  // never played, but conquered
    // Both flags are set so that the result must be the highest one, 9, rather than the first or
    // last found.
    preferences->SetInt("WIN_9_OPPONENTS", 1);
    preferences->SetInt("WIN_8_OPPONENTS", 1);
    preferences->SetInt("MAIL_SUBMITTED", 1);

    ASSERT_TRUE(Run(Make()));
    auto data = manager->Read();
    // The old keys are upper case, while the stored names keep the catalogue's spelling:
    // RUSSIA_PLAY_COUNT ends up under "Russia".
    EXPECT_EQ(data.SuperpowerPlayStats,
              (std::vector<SuperpowerPlayStats>{{"USA", 3, 2, true}, {"Russia", 4, 1, false}}));
    EXPECT_EQ(data.GamesPlayed, 7);
    EXPECT_EQ(data.ConqueringAchievementsUnlocked, std::vector<std::string>{"China"});
    EXPECT_EQ(data.MaxOpponentsBeaten, 9);
    EXPECT_TRUE(data.MailSubmitted);
    EXPECT_FALSE(data.WorldPeaceAchieved);
    EXPECT_EQ(data.CharactersUnlocked, 3) << "one letter per migrated win";
    EXPECT_FALSE(data.Faction.has_value());
    EXPECT_EQ(immediateWrites, 1) << "written at once, before the containers load";
    EXPECT_TRUE(Quorvel::Engine::FileSystem::Exists(folder / ".legacyMigrationLock"));

    // The next start reads nothing: changed old values and a changed record stay as they are.
    preferences->SetInt("IRAN_PLAY_COUNT", 9);
    auto later = data;
    later.GamesPlayed = 42;
    // SetData does not count as an immediate write: the counter is still 1 after this call and the
    // second run.
    manager->SetData(&later);
    ASSERT_TRUE(Run(Make()));
    EXPECT_EQ(manager->Read().GamesPlayed, 42);
    EXPECT_EQ(immediateWrites, 1);
}

// With neither marker nor progression file present, the migration still saves once, even though
// there is nothing to carry over.
TEST_F(MigrationFixture, AFirstRunWithoutOldValuesWritesAnEmptyProgression) {
    ASSERT_TRUE(Run(Make()));
    auto data = manager->Read();
    EXPECT_TRUE(data.SuperpowerPlayStats.empty());
    EXPECT_EQ(data.GamesPlayed, 0);
    EXPECT_EQ(data.MaxOpponentsBeaten, 0);
    EXPECT_EQ(immediateWrites, 1);
}

TEST_F(MigrationFixture, AnExistingProgressionFileIsNeverReplacedEvenWithoutTheMarker) {
    preferences->SetInt("USA_PLAY_COUNT", 3);
    Quorvel::Engine::FileSystem::WriteFileAtomically(progressionFile,
                                                     std::string_view("{\"GamesPlayed\":12}"));
    // Must exist before the run, because the message is looked for in what this object captured.
    Quorvel::Testing::CapturingLog log;

    ASSERT_TRUE(Run(Make()));
    EXPECT_EQ(immediateWrites, 0);
    // A migrated USA count would have left a row here, so the empty list and the zero writes
    // together show that the old values were not applied.
    EXPECT_TRUE(manager->Read().SuperpowerPlayStats.empty());
    // The marker is still left behind, even though nothing was migrated.
    EXPECT_TRUE(Quorvel::Engine::FileSystem::Exists(folder / ".legacyMigrationLock"));
    EXPECT_TRUE(log.Contains("Progression container already exists; legacy progress is not migrated"));
}

TEST_F(MigrationFixture, AGlobalFlagReadsTrueOnlyAboveZero) {
    // One access object is used throughout; it sees each later SetInt, so it reads the store at
    // call time and keeps no snapshot.
    LegacyDataAccess access(ShippedTables(), preferences);
    EXPECT_FALSE(access.WorldPeaceAchieved());
    preferences->SetInt("WORLD_PEACE", 0);
    EXPECT_FALSE(access.WorldPeaceAchieved());
    preferences->SetInt("WORLD_PEACE", 1);
    EXPECT_TRUE(access.WorldPeaceAchieved());
    // The value 2 shows that the flag test is "above zero" and not "equal to 1".
    preferences->SetInt("WIN_10_OPPONENTS", 2);
    EXPECT_EQ(access.MaxOpponentsBeaten(), 10);
}

}  // namespace
