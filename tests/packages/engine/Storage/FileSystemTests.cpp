/*
 * Runs the engine's file helpers against real folders on disk: atomic writes, whole-file reads,
 * removal, moving aside and folder creation. Each test works in its own TemporaryFolder, so exact
 * entry counts can show leftovers. ReadText and FileCount turn the state on disk into values to
 * compare, while permission bits are read back with stat.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "TemporaryFolder.h"
#include "engine/Storage/FileSystem.h"

namespace {

using namespace Quorvel::Engine;
namespace fs = std::filesystem;
using Quorvel::Testing::TemporaryFolder;

std::string ReadText(const fs::path& path) {
    auto bytes = FileSystem::ReadWholeFile(path);
    return std::string(bytes.begin(), bytes.end());
}

// Counts direct entries, folders included, without descending, so a temporary file left beside its
// target raises the result.
int FileCount(const fs::path& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

TEST(FileSystem, AtomicWriteReplacesTheFileAndLeavesNoTemporaryBehind) {
    TemporaryFolder folder;
    const auto file = folder / "Progression.qv";
    FileSystem::WriteFileAtomically(file, std::string_view("first"));
    FileSystem::WriteFileAtomically(file, std::string_view("second, longer"));
    FileSystem::WriteFileAtomically(folder / "Empty.qv", std::string_view(""));

    EXPECT_EQ(ReadText(file), "second, longer");
    EXPECT_EQ(ReadText(folder / "Empty.qv"), "");
    // Progression.qv, written twice, and Empty.qv make two entries; a leftover temporary would be
    // a third.
    EXPECT_EQ(FileCount(folder.Path()), 2);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also holds, leaving read and write for the
    // owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(FileSystem, FailedAtomicWriteThrowsAndLeavesNothing) {
    TemporaryFolder folder;
    // The parent folder is absent and the write must not create it, or the count at the end would
    // be 2.
    EXPECT_THROW(FileSystem::WriteFileAtomically(folder / "missing" / "a.qv", std::string_view("x")),
                 fs::filesystem_error);
    // A folder where the file should be: the rename fails, the temporary is cleaned up.
    fs::create_directory(folder / "taken.qv");
    // The child keeps the folder from being empty, so a plain remove could not clear it out of the
    // way either.
    fs::create_directory(folder / "taken.qv" / "child");
    EXPECT_THROW(FileSystem::WriteFileAtomically(folder / "taken.qv", std::string_view("x")),
                 fs::filesystem_error);
    EXPECT_EQ(FileCount(folder.Path()), 1);
}

TEST(FileSystem, MissingFilesAreReportedApartFromFailures) {
    TemporaryFolder folder;
    const auto file = folder / "a.qv";
    EXPECT_FALSE(FileSystem::Exists(file));
    EXPECT_THROW(FileSystem::ReadWholeFile(file), fs::filesystem_error);
    EXPECT_FALSE(FileSystem::RemoveFile(file));
    EXPECT_FALSE(FileSystem::MoveAside(file, ".corrupt"));
    EXPECT_THROW(FileSystem::ReadWholeFile(folder.Path()), fs::filesystem_error);

    FileSystem::WriteFileAtomically(file, std::string_view("x"));
    EXPECT_TRUE(FileSystem::RemoveFile(file));
    EXPECT_FALSE(FileSystem::Exists(file));
}

TEST(FileSystem, MoveAsideKeepsTheNewestCopy) {
    TemporaryFolder folder;
    const auto file = folder / "a.qv";
    FileSystem::WriteFileAtomically(file, std::string_view("old"));
    ASSERT_TRUE(FileSystem::MoveAside(file, ".corrupt"));
    FileSystem::WriteFileAtomically(file, std::string_view("new"));
    ASSERT_TRUE(FileSystem::MoveAside(file, ".corrupt"));
    EXPECT_FALSE(FileSystem::Exists(file));
    // The suffix goes after the whole name, and the second move replaces the copy made by the
    // first.
    EXPECT_EQ(ReadText(folder / "a.qv.corrupt"), "new");
}

TEST(FileSystem, CreateFolderMakesEveryMissingLevelPrivate) {
    TemporaryFolder folder;
    const auto nested = folder / "a" / "b" / "quorvel";
    FileSystem::CreateFolder(nested);
    FileSystem::CreateFolder(nested);  // existing is fine
    for (const auto& level : {folder / "a", nested}) {
        struct stat info {};
        ASSERT_EQ(::stat(level.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u) << level;
    }
    FileSystem::WriteFileAtomically(folder / "file", std::string_view("x"));
    // Only an existing folder is accepted; a regular file under that name is an error.
    EXPECT_THROW(FileSystem::CreateFolder(folder / "file"), fs::filesystem_error);
}

}  // namespace
