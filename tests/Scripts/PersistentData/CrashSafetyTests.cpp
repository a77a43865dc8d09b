/*
 * Kills a child process with SIGKILL while it saves progression records without pause, then
 * inspects what is left on disk. The first test loads the container after each kill and checks
 * that its fields still agree with each other. The second collects temporaries left by interrupted
 * saves and checks that constructing the file store removes them and leaves other files alone. In
 * both, the child must be reaped before the parent relies on the folder, because until then it
 * could still be writing.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "PersistentData/GameSaveDataManager.h"
#include "PersistentData/JsonConverter.h"
#include "PersistentData/PersistentDataSyncer.h"
#include "PersistentData/ProgressionDataManager.h"
#include "PersistentData/TutorialProgressDataManager.h"
#include "TemporaryFolder.h"
#include "engine/Storage/FileSystem.h"
#include "persistent-data/IO/LocalFileIO.h"
#include "persistent-data/Threading/IExecutor.h"

namespace {

using namespace Quorvel::Game::PersistentData;
using namespace Quorvel::PersistentData;
using Quorvel::PersistentData::Converters::TypeOf;

// Immediate saves never use the executor.
class NoExecutor final : public Threading::IExecutor {
public:
    // Both methods drop the work they are given, so a save that went through the executor would
    // never reach the disk.
    void RunOnWorker(std::function<void()>) override {}
    void RunOnMainThread(std::function<void()>) override {}
};

// A record whose parts agree with each other, so a torn file cannot pass for a whole one.
PersistentProgressionData Record(int n) {
    // For n = 3 this gives 3 games, 21 opponents and 1503 names ending in "-3". Mixing parts of
    // two saves would break at least one of these relations, and the long list keeps each save
    // busy long enough for a kill to land inside it.
    PersistentProgressionData data;
    data.GamesPlayed = n;
    data.MaxOpponentsBeaten = n * 7;
    for (int i = 0; i < 1500 + n % 100; ++i) {
        data.ConqueringAchievementsUnlocked.push_back("superpower-with-a-long-name-" + std::to_string(n));
    }
    return data;
}

// Runs only in a forked child and must not return: otherwise the child would carry on with the
// parent's test code and clean up the shared folder. A signal from the parent ends it.
[[noreturn]] void SaveForever(const std::filesystem::path& folder) {
    auto progression = std::make_shared<ProgressionDataManager>();
    auto helper = std::make_shared<IO::PersistentDataHelper>(folder);
    // The syncer connects the manager to the file, so it has to stay alive for as long as
    // WriteImmediate is called.
    PersistentDataSyncer syncer({progression, std::make_shared<GameSaveDataManager>(),
                                 std::make_shared<TutorialProgressDataManager>()},
                                std::make_shared<IO::LocalFileIO>(helper), std::make_shared<JsonConverter>(),
                                std::make_shared<NoExecutor>());
    // Counting starts at 1 so that a saved record can be told from a default one, whose
    // GamesPlayed is 0.
    for (int n = 1;; ++n) {
        progression->WriteImmediate(Record(n));
    }
}

TEST(CrashSafety, AContainerKilledWhileSavingAlwaysLoads) {
    Quorvel::Testing::TemporaryFolder folder;
    // The fixed seed repeats the same delays on each run, though the point a save has reached at
    // the kill still varies.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMicros(0, 30000);
    const auto file = folder / "Progression.qv";
    int checked = 0;
    for (int round = 0; round < 25; ++round) {
        pid_t child = ::fork();
        // A failed fork gives -1, and kill with pid -1 signals every process the user may signal,
        // so the test has to stop here.
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveForever(folder.Path());
        }
        // Wait for the first save of the first round, then kill at a random moment.
        while (round == 0 && !Quorvel::Engine::FileSystem::Exists(file)) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // Later rounds already have a file from an earlier one. If the kill comes before the
        // child's first save, that older record is what gets checked, and it must be whole as
        // well.
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        auto bytes = Quorvel::Engine::FileSystem::ReadWholeFile(file);
        // A text that was cut short throws here, so a torn file fails the test before its fields
        // are compared.
        auto record = JsonConverter().ConvertFromBytes(bytes, TypeOf<PersistentProgressionData>());
        const auto& data = dynamic_cast<PersistentProgressionData&>(*record);
        ASSERT_GE(data.GamesPlayed, 1) << "round " << round;
        EXPECT_EQ(data.MaxOpponentsBeaten, data.GamesPlayed * 7) << "round " << round;
        // This has to be an ASSERT: it guarantees at least 1500 names, so the call to back() below
        // never meets an empty list.
        ASSERT_EQ(data.ConqueringAchievementsUnlocked.size(), 1500u + data.GamesPlayed % 100)
            << "round " << round;
        EXPECT_EQ(data.ConqueringAchievementsUnlocked.back(),
                  "superpower-with-a-long-name-" + std::to_string(data.GamesPlayed));
        ++checked;
    }
    EXPECT_EQ(checked, 25);
}

std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order, so the names are sorted to allow comparison with a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> TemporariesOf(const std::filesystem::path& folder, const std::string& target) {
    auto names = FileNames(folder);
    // Both dots matter: ".Progression.qv.abc" is kept, while "Progression.qv" itself is dropped.
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with("." + target + "."); });
    return names;
}

TEST(CrashSafety, TemporariesOfKilledSavesAreRemovedWhenTheStoreStarts) {
    Quorvel::Testing::TemporaryFolder folder;
    const auto file = folder / "Progression.qv";
    for (int round = 0; round < 6; ++round) {
        // Leftovers of earlier rounds are noted first, so that only a temporary made by this
        // round's child ends the loop below.
        const auto before = TemporariesOf(folder.Path(), "Progression.qv");
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveForever(folder.Path());
        }
        // Kill while a save is being written (after one whole save), so its temporary is left behind:
        // the writer is stopped before it is looked at, so what is seen is what the kill leaves.
        auto isNew = [&](const std::string& name) {
            return std::find(before.begin(), before.end(), name) == before.end();
        };
        int status = 0;
        while (true) {
            ::kill(child, SIGSTOP);
            // kill returns before the stop has necessarily taken effect. WUNTRACED makes waitpid
            // report a stopped child, where a plain wait would block until it exited.
            ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
            auto now = TemporariesOf(folder.Path(), "Progression.qv");
            if (Quorvel::Engine::FileSystem::Exists(file) && std::any_of(now.begin(), now.end(), isNew)) {
                break;
            }
            ::kill(child, SIGCONT);
            // The child runs on briefly, so the next stop catches it at a different point of its
            // save.
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    // Without a leftover the removal check below would pass with nothing to remove.
    ASSERT_FALSE(TemporariesOf(folder.Path(), "Progression.qv").empty());
    // Files of others that merely look alike stay.
    for (const char* name : {".legacyMigrationLock", ".mailSubmissionData", "GameSave.qv.corrupt",
                             ".notes.txt.abc123", ".Progression.qv.tooLongSuffix"}) {
        std::ofstream(folder / name) << "x";
    }

    // Construction alone does the removal; no method of io is called.
    IO::LocalFileIO io(std::make_shared<IO::PersistentDataHelper>(folder.Path()));

    // ".Progression.qv.tooLongSuffix" stays although TemporariesOf would match it, so the store's
    // own rule is narrower than that prefix. The order is by byte value: dot first, then capitals
    // before small letters.
    EXPECT_EQ(FileNames(folder.Path()),
              (std::vector<std::string>{".Progression.qv.tooLongSuffix", ".legacyMigrationLock",
                                        ".mailSubmissionData", ".notes.txt.abc123", "GameSave.qv.corrupt",
                                        "Progression.qv"}));
}

}  // namespace
