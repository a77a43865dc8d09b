/*
 * Runs container file access against a real temporary folder: a helper maps container names to
 * paths, and the file access reads, writes, removes and sets aside what lies there. Outcomes come
 * back as a status, through a future for the asynchronous calls, so failures are checked as
 * values. The last tests take the helper alone, for its naming and its search, and a migration
 * lock whose marker file outlasts the object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "TemporaryFolder.h"
#include "persistent-data/IO/LocalFileIO.h"
#include "persistent-data/IO/PersistentDataHelper.h"
#include "persistent-data/Migration/FileMigrationLock.h"

namespace {

using namespace Quorvel::PersistentData::IO;
using Quorvel::AsyncLoading::Status;
using Quorvel::PersistentData::Migration::FileMigrationLock;
using Quorvel::Testing::TemporaryFolder;
namespace fs = std::filesystem;

// The braces choose the iterator-range constructor, since a string iterator does not convert to a
// byte. No terminating zero is added.
std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// The folder is declared first, so it exists before the helper places its data directory in it and
// is destroyed after the helper and the file access.
class LocalFileIOTest : public testing::Test {
protected:
    TemporaryFolder root;
    std::shared_ptr<PersistentDataHelper> helper = std::make_shared<PersistentDataHelper>(root / "data");
    LocalFileIO io{helper};
};

TEST_F(LocalFileIOTest, MissingFilesAreNotFoundAtOnce) {
    auto read = io.ReadDataAsync("Progression");
    // Already complete: no worker task was needed to find out.
    ASSERT_EQ(read.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_EQ(read.get().Status(), Status::NotFound);
    auto removed = io.RemoveDataAsync("Progression");
    ASSERT_EQ(removed.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_EQ(removed.get().Status(), Status::NotFound);
    // Setting aside is synchronous and returns its result directly, without a future.
    EXPECT_EQ(io.SetAsideData("Progression").Status(), Status::NotFound);
}

TEST_F(LocalFileIOTest, WritesReadsRemovesAndSetsAside) {
    EXPECT_EQ(io.WriteDataAsync("GameSave", Bytes("first")).get().Status(), Status::Ok);
    EXPECT_EQ(io.WriteDataAsync("GameSave", Bytes("second")).get().Status(), Status::Ok);
    auto read = io.ReadDataAsync("GameSave").get();
    EXPECT_EQ(read.Status(), Status::Ok);
    EXPECT_EQ(read.Value(), Bytes("second"));
    // Two writes to one container leave a single file: the second replaces the first, and nothing
    // else that looks like a save file stays behind.
    EXPECT_EQ(helper->FindLocalSaveFiles(), std::vector<fs::path>{root / "data" / "GameSave.qv"});

    EXPECT_EQ(io.SetAsideData("GameSave").Status(), Status::Ok);
    // The suffix is appended to the whole file name. The name then no longer ends in ".qv", which
    // takes it out of the search below.
    EXPECT_TRUE(fs::exists(root / "data" / "GameSave.qv.corrupt"));
    EXPECT_TRUE(helper->FindLocalSaveFiles().empty()) << "a file set aside is no save file";

    // The name is free again once the file is set aside, so a new save can be written under it.
    io.WriteDataAsync("GameSave", Bytes("third")).get();
    EXPECT_EQ(io.RemoveDataAsync("GameSave").get().Status(), Status::Ok);
    EXPECT_FALSE(fs::exists(root / "data" / "GameSave.qv"));
}

TEST_F(LocalFileIOTest, FailuresComeBackAsErrors) {
    // Puts a directory where the file should be. It has content because the standard library's
    // remove would delete an empty directory, and the removal below could then succeed.
    fs::create_directories(root / "data" / "TutorialProgress.qv" / "inside");
    EXPECT_EQ(io.ReadDataAsync("TutorialProgress").get().Status(), Status::Error);
    auto write = io.WriteDataAsync("TutorialProgress", Bytes("x")).get();
    EXPECT_EQ(write.Status(), Status::Error);
    EXPECT_TRUE(write.Exception());
    EXPECT_EQ(io.RemoveDataAsync("TutorialProgress").get().Status(), Status::Error);
    // A name that would lead out of the data folder is answered with an error result through the
    // future, not with an exception from the call.
    EXPECT_EQ(io.WriteDataAsync("../escape", Bytes("x")).get().Status(), Status::Error);
}

TEST_F(LocalFileIOTest, TheLaterOfTwoWritesIsWhatStays) {
    std::vector<std::future<Result>> writes;
    // The texts shrink from 4001 bytes for i = 0 to 492 for i = 39. An earlier write that landed
    // late, or a longer text that was not cut off, would leave an ending other than "39".
    for (int i = 0; i < 40; ++i) {
        writes.push_back(io.WriteDataAsync(
            "Progression",
            Bytes(std::string(static_cast<std::size_t>(4000 - i * 90), 'x') + std::to_string(i))));
    }
    // Collects each result before reading, so that no write is still under way.
    for (auto& write : writes) {
        EXPECT_EQ(write.get().Status(), Status::Ok);
    }
    auto last = io.ReadDataAsync("Progression").get().Value();
    EXPECT_EQ(std::string(last.end() - 2, last.end()), "39");
}

// Tests both sides of the limit: a file of exactly the maximum size is read, and one byte more is
// an error.
TEST_F(LocalFileIOTest, AFileAboveTheCapIsRefusedUnread) {
    for (auto [size, status] : {std::pair{LocalFileIO::MaxContainerFileSize, Status::Ok},
                                std::pair{LocalFileIO::MaxContainerFileSize + 1, Status::Error}}) {
        std::ofstream(root / "data" / "GameSave.qv").close();
        // Sets the length without writing that many bytes from the test. The file was created
        // empty just before, so the second round does not depend on the first.
        fs::resize_file(root / "data" / "GameSave.qv", size);
        auto read = io.ReadDataAsync("GameSave").get();
        EXPECT_EQ(read.Status(), status) << size;
        if (status == Status::Error) {
            EXPECT_NE(read.ExceptionText().find("too large"), std::string::npos) << read.ExceptionText();
        }
    }
}

TEST(PersistentDataHelper, NamesFilesAfterTheirContainers) {
    TemporaryFolder root;
    // Neither "a" nor "b" exists yet; the constructor has to create the whole chain.
    PersistentDataHelper helper(root / "a" / "b");
    EXPECT_TRUE(fs::is_directory(root / "a" / "b"));
    EXPECT_EQ(helper.GetFileNameForContainer("Progression"), "Progression.qv");
    EXPECT_EQ(helper.GetLocalPathForContainer("GameSave"), root / "a" / "b" / "GameSave.qv");
    // A neighbour with another extension, which the search must leave out.
    std::ofstream(root / "a" / "b" / "notes.txt") << "x";
    std::ofstream(root / "a" / "b" / "TutorialProgress.qv") << "{}";
    EXPECT_EQ(helper.FindLocalSaveFiles(), std::vector<fs::path>{root / "a" / "b" / "TutorialProgress.qv"});
    // The helper throws on an empty name, where the file access reports failures as a status.
    EXPECT_THROW(helper.GetFileNameForContainer(""), std::invalid_argument);
}

TEST(FileMigrationLock, StaysCompleteAcrossRuns) {
    TemporaryFolder root;
    const auto marker = root / ".legacyMigrationLock";
    {
        // The inner scope ends this lock before the next one is built, so the second can learn of
        // the completion only from the disk.
        FileMigrationLock lock(marker);
        EXPECT_TRUE(lock.IsMigrationNeeded());
        lock.CompleteMigration();
        EXPECT_FALSE(lock.IsMigrationNeeded());
    }
    EXPECT_FALSE(FileMigrationLock(marker).IsMigrationNeeded());
    // The marker is empty: its existence is the whole record, so nothing has to be parsed.
    EXPECT_EQ(fs::file_size(marker), 0u);
}

}  // namespace
