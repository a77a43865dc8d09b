/*
 * Checks how the syncer loads container records and turns later writes and clears into store
 * operations. Real managers and the real JSON converter meet an in-memory store and an executor
 * that runs jobs only on request, so a test can act between a request and its I/O. After Start has
 * loaded the records, a test typically issues requests, runs the executor, then compares the
 * store's files and its ordered operation list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CapturingLog.h"
#include "PersistentData/GameSaveDataManager.h"
#include "PersistentData/JsonConverter.h"
#include "PersistentData/PersistentDataSyncer.h"
#include "PersistentData/ProgressionDataManager.h"
#include "PersistentData/TutorialProgressDataManager.h"
#include "SyncerFakes.h"

namespace {

using namespace Quorvel::Game::PersistentData;
using Quorvel::AsyncLoading::Status;
using Quorvel::Testing::CapturingLog;
using Quorvel::Testing::FakeFileStore;
using Quorvel::Testing::ManualExecutor;
using Quorvel::Tutorial::TutorialStepId;

// The managers, store and executor belong to the fixture and outlive any one syncer, so a test can
// replace or destroy the syncer and still inspect the records and run leftover jobs.
class SyncerTest : public testing::Test {
protected:
    std::shared_ptr<ProgressionDataManager> progression = std::make_shared<ProgressionDataManager>();
    std::shared_ptr<GameSaveDataManager> gameSave = std::make_shared<GameSaveDataManager>();
    std::shared_ptr<TutorialProgressDataManager> tutorial = std::make_shared<TutorialProgressDataManager>();
    std::shared_ptr<FakeFileStore> store = std::make_shared<FakeFileStore>();
    std::shared_ptr<ManualExecutor> executor = std::make_shared<ManualExecutor>();
    std::unique_ptr<PersistentDataSyncer> syncer;

    std::unique_ptr<PersistentDataSyncer> MakeSyncer() {
        // The order of this list is the order in which the first-run test expects the log
        // messages.
        return std::make_unique<PersistentDataSyncer>(
            std::vector<std::shared_ptr<Quorvel::PersistentData::Managers::PersistentDataManager>>{
                progression, gameSave, tutorial},
            store, std::make_shared<JsonConverter>(), executor);
    }

    void Start() {
        // On a second call the new syncer is built before the assignment destroys the old one, so
        // both exist for a moment over the same managers.
        syncer = MakeSyncer();
        auto loaded = syncer->InitializeAsync();
        executor->RunAll();
        ASSERT_TRUE(loaded.IsDone());
        EXPECT_EQ(loaded.Value().Status(), Status::Ok);
        EXPECT_EQ(syncer->ProgressValue(), 1.0f);
        // Loading records reads and perhaps a set-aside. Dropping them lets tests compare the list
        // with their own requests only.
        store->operations.clear();
    }

    static PersistentProgressionData Played(int games) {
        PersistentProgressionData data;
        data.GamesPlayed = games;
        return data;
    }

    // Holds the I/O slot with a save of another container until the executor runs.
    void HoldTheSlot() { tutorial->Write(tutorial->Read()); }

    // Parses the stored text instead of asking the manager, so it shows what was saved and not
    // what is in memory. A missing file makes at() throw, and a record of another type makes the
    // reference cast throw; both fail the test.
    int StoredGamesPlayed() {
        const std::string& text = store->files.at("Progression");
        auto record = JsonConverter().ConvertFromBytes(
            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
            progression->DataType());
        return dynamic_cast<PersistentProgressionData&>(*record).GamesPlayed;
    }
};

TEST_F(SyncerTest, FirstRunStartsEveryContainerEmpty) {
    CapturingLog log;
    // A leftover value in memory, so that the 0 expected below proves loading replaced the record
    // with an empty one.
    progression->ConcreteData.GamesPlayed = 9;
    syncer = MakeSyncer();
    std::vector<float> progress;
    auto watch = syncer->Progress().Subscribe([&](const float& p) { progress.push_back(p); });
    auto loaded = syncer->InitializeAsync();
    executor->RunAll();
    ASSERT_TRUE(loaded.IsDone());
    EXPECT_EQ(loaded.Value().Status(), Status::Ok);
    // Three containers are loaded, yet no step is reported between start and finish.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 1.0f}));
    // A missing file is an ordinary first start: it is logged, but the load status above is still
    // Ok.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{
                                  "Data for Progression container was not found. Initializing it empty",
                                  "Data for GameSave container was not found. Initializing it empty",
                                  "Data for TutorialProgress container was not found. Initializing it empty",
                              }));
    EXPECT_EQ(progression->Read().GamesPlayed, 0);
    EXPECT_FALSE(progression->Read().Faction.has_value());
    EXPECT_FALSE(gameSave->Read().HasSavedMatch());
}

TEST_F(SyncerTest, UnreadableContainerIsLoggedKeptAsideAndTheOthersStillLoad) {
    // Cut off inside the Faction string, so GamesPlayed is readable while the document as a whole
    // is not. The record must end up empty rather than half filled, hence the 0 expected below.
    const std::string truncated = "{\"GamesPlayed\":\"3\", \"Faction\":\"PEA";
    store->files["Progression"] = truncated;
    store->files["TutorialProgress"] = "{\"PassedSteps\":[ \"Welcome\", \"Load\" ]}";
    store->files["GameSave"] = "{\"Base64GameData\":\"QUJD\"}";
    CapturingLog log;
    Start();

    auto errors = log.Messages(Quorvel::Utilities::Logging::LogSeverity::Error);
    // All three errors concern Progression: the notice, the parse failure and the set-aside. The
    // other two containers add none.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0],
              "Error occured while loading data from Progression container. Will try to initialize it with "
              "empty data");
    EXPECT_NE(errors[1].find("Quotation marks seems to be messed up"), std::string::npos);
    EXPECT_NE(errors[2].find("set aside"), std::string::npos);
    EXPECT_EQ(store->setAside.at("Progression"), truncated);
    EXPECT_EQ(progression->Read().GamesPlayed, 0);
    EXPECT_EQ(tutorial->Read().PassedSteps, (std::vector{TutorialStepId::Welcome, TutorialStepId::Load}));
    EXPECT_EQ(gameSave->Read().Base64GameData, "QUJD");

    // This save creates a new Progression file; the unreadable text must survive under its
    // separate copy.
    progression->Write(Played(1));
    executor->RunAll();
    EXPECT_EQ(store->setAside.at("Progression"), truncated) << "a later save leaves the kept copy alone";
}

// Requests made while another save holds the slot are merged. The record is read when the save
// gets its turn, so writes of 1 to 10 leave a single operation that stores 10.
TEST_F(SyncerTest, TenWritesWhileTheSlotIsHeldGiveOneWriteOfTheLastRecord) {
    Start();
    HoldTheSlot();
    for (int i = 1; i <= 10; ++i) {
        progression->Write(Played(i));
    }
    executor->RunAll();
    EXPECT_EQ(store->operations, (std::vector<std::string>{"write TutorialProgress", "write Progression"}));
    EXPECT_EQ(StoredGamesPlayed(), 10);
}

TEST_F(SyncerTest, WriteDuringItsOwnSaveGivesASecondWriteAfterwards) {
    Start();
    std::vector<bool> synchronizing;
    auto watch =
        syncer->ObserveIsSynchronizing().Subscribe([&](const bool& v) { synchronizing.push_back(v); });
    progression->Write(Played(1));
    // Only main-thread jobs run here, so the save has handed its bytes to the store but its
    // remaining work is still queued. The next write comes too late for that snapshot and needs a
    // save of its own.
    executor->DrainMain();  // the save takes its snapshot and starts writing
    ASSERT_EQ(store->operations.size(), 1u);
    progression->Write(Played(2));
    executor->RunAll();
    EXPECT_EQ(store->operations, (std::vector<std::string>{"write Progression", "write Progression"}));
    EXPECT_EQ(StoredGamesPlayed(), 2);
    EXPECT_EQ(synchronizing.front(), false);
    EXPECT_EQ(synchronizing.back(), false);
    // The least that can be seen is false, true, false. Whether the flag drops between the two
    // saves is left open.
    EXPECT_GE(synchronizing.size(), 3u);
}

// Runs each sequence of requests while the slot is held, so that none has reached the store before
// the last one is made. The file must exist exactly when the last request is a write.
TEST_F(SyncerTest, TheNewestRequestDecidesWhatIsOnDisk) {
    struct Case {
        const char* name;
        std::vector<char> requests;  // 'W' write, 'C' clear
        bool fileExpected;
    };
    const Case cases[] = {
        {"clear then write", {'C', 'W'}, true},          {"write then clear", {'W', 'C'}, false},
        {"write, clear, write", {'W', 'C', 'W'}, true},  {"clear, write, clear", {'C', 'W', 'C'}, false},
        {"write, write, clear", {'W', 'W', 'C'}, false},
    };
    // One syncer serves all the cases, so a request left over from one case would show up in the
    // next.
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A file to start from gives a clear something to delete, and its 100 cannot be mistaken
        // for a value written by a case.
        store->files["Progression"] = "{\"GamesPlayed\":\"100\"}";
        HoldTheSlot();
        int games = 0;
        for (char request : c.requests) {
            if (request == 'W') {
                // Numbers the writes: for W, C, W the values are 1 and 2, and 2 must be on disk at
                // the end.
                progression->Write(Played(++games));
            } else {
                progression->Clear();
            }
        }
        executor->RunAll();
        ASSERT_EQ(store->files.contains("Progression"), c.fileExpected);
        if (c.fileExpected) {
            EXPECT_EQ(StoredGamesPlayed(), games);
        }
    }
}

// An immediate write does not wait for the slot, and it cancels the removal queued before it. Were
// that removal to run later, it would delete the newer save.
TEST_F(SyncerTest, ImmediateWriteSupersedesAWaitingRemoval) {
    store->files["GameSave"] = "{\"Base64GameData\":\"T0xE\"}";
    Start();
    HoldTheSlot();
    gameSave->Clear();
    EXPECT_FALSE(gameSave->Read().HasSavedMatch());
    gameSave->WriteImmediate(PersistentGameSave("TkVX"));
    EXPECT_EQ(store->files.at("GameSave"), "{\"Base64GameData\":\"TkVX\"}")
        << "written before the call returns";
    executor->RunAll();
    EXPECT_EQ(store->files.at("GameSave"), "{\"Base64GameData\":\"TkVX\"}");
    // GameSave comes first although the tutorial save was requested earlier, and no "remove
    // GameSave" appears.
    EXPECT_EQ(store->operations, (std::vector<std::string>{"write GameSave", "write TutorialProgress"}));
}

TEST_F(SyncerTest, ClearedGameSaveIsDeletedOnceTheSlotIsFree) {
    store->files["GameSave"] = "{\"Base64GameData\":\"QUJD\"}";
    Start();
    HoldTheSlot();
    gameSave->Clear();
    EXPECT_FALSE(gameSave->Read().HasSavedMatch());
    // Memory is cleared at once, but the file stays until the slot is released.
    EXPECT_TRUE(store->files.contains("GameSave"));
    executor->RunAll();
    EXPECT_FALSE(store->files.contains("GameSave"));

    // Capturing starts after the removal, so the message comes from the second load, which finds
    // no file.
    CapturingLog log;
    Start();
    EXPECT_TRUE(log.Contains("Data for GameSave container was not found. Initializing it empty"));
    EXPECT_FALSE(gameSave->Read().HasSavedMatch());
}

// A failed save must neither discard the record in memory nor block later saves of the same
// container.
TEST_F(SyncerTest, FailedSaveIsLoggedAndTheNextWriteTriesAgain) {
    Start();
    store->failWrites = true;
    CapturingLog log;
    progression->Write(Played(1));
    // Fails inside the call, so its errors come before those of Progression, whose save was
    // requested first but waits for the executor.
    tutorial->WriteImmediate(tutorial->Read());
    executor->RunAll();
    auto errors = log.Messages();
    // Two messages for each failed save: the container's notice, then the cause.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0], "Failed to write data to TutorialProgress container");
    EXPECT_NE(errors[1].find("disk full"), std::string::npos);
    EXPECT_EQ(errors[2], "Failed to write data to Progression container");
    EXPECT_EQ(progression->Read().GamesPlayed, 1) << "the record in memory is kept";

    store->failWrites = false;
    progression->Write(Played(2));
    executor->RunAll();
    EXPECT_EQ(StoredGamesPlayed(), 2);
}

TEST_F(SyncerTest, MissingFileIsNotAFailedRemoval) {
    Start();
    CapturingLog log;
    // No file was ever stored, so the store answers NotFound, which must pass without a log entry.
    tutorial->ResetTutorial();
    executor->RunAll();
    EXPECT_EQ(store->operations, std::vector<std::string>{"remove TutorialProgress"});
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(SyncerTest, DisposedSyncerNoLongerListens) {
    Start();
    // The managers stay usable after this, but neither the queued nor the immediate kind of write
    // may reach the store.
    syncer->Dispose();
    progression->Write(Played(1));
    gameSave->WriteImmediate(PersistentGameSave("QUJD"));
    executor->RunAll();
    EXPECT_TRUE(store->operations.empty());
}

TEST_F(SyncerTest, DuplicatedContainerIdsAreRefused) {
    auto second = std::make_shared<GameSaveDataManager>();
    try {
        // The constructor itself must throw. Reaching FAIL means the duplicate was accepted, and
        // an exception of another type also fails the test.
        PersistentDataSyncer duplicate({progression, gameSave, second}, store,
                                       std::make_shared<JsonConverter>(), executor);
        FAIL() << "expected a failure";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Duplicated container ids: GameSave!");
    }
}

}  // namespace

namespace {

TEST_F(SyncerTest, ADestroyedSyncerDropsWhatWasStillToDo) {
    Start();
    HoldTheSlot();
    progression->Write(Played(1));
    gameSave->Clear();
    // The executor still owns the queued jobs and runs them after the syncer is gone, so they must
    // cope with its absence and start no save for the waiting Progression write.
    syncer.reset();
    executor->RunAll();
    EXPECT_FALSE(store->files.contains("Progression"));
}

}  // namespace
