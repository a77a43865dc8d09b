/*
 * Covers the preferences store from typed entries in memory to the JSON file and back, and the
 * parser beneath it. A store loads its file when constructed and writes changes on Save or on
 * destruction, so the tests use inner scopes to force a save before the file is looked at. Where
 * messages matter, a CapturingLog is declared before the store, so it also sees what the store
 * logs while being destroyed.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CapturingLog.h"
#include "TemporaryFolder.h"
#include "engine/Storage/FileSystem.h"
#include "engine/Storage/PreferencesFile.h"
#include "engine/Storage/PreferencesStore.h"

namespace {

using namespace Quorvel::Engine;
using Quorvel::Testing::CapturingLog;
using Quorvel::Testing::TemporaryFolder;

// Plants raw text without going through the store. The stream is a temporary, so it is flushed and
// closed before the function returns.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

TEST(PreferencesStore, EntriesSurviveARestartWithTheirTypes) {
    TemporaryFolder folder;
    const auto file = folder / PreferencesStore::FileName;
    {
        PreferencesStore store(file);
        store.SetFloat("MUSIC_VOLUME", 0.1f);
        store.SetFloat("ZOOM", 1.0f);
        store.SetInt("VSYNC", -3);
        store.SetString("HOTKEYS", "Attack A\nPause Space \"q\" \xc3\xa9");
        store.SetString("gone", "x");
        store.DeleteKey("gone");
    }  // saved on destruction
    PreferencesStore store(file);
    EXPECT_EQ(store.GetFloat("MUSIC_VOLUME", 0), 0.1f);
    EXPECT_EQ(store.GetFloat("ZOOM", 0), 1.0f);
    // 1.0f has no fraction, yet the file must still record it as a float: read back as an integer
    // it gives the default 7, not 1.
    EXPECT_EQ(store.GetInt("ZOOM", 7), 7) << "a float entry is not an integer";
    EXPECT_EQ(store.GetInt("VSYNC", 0), -3);
    EXPECT_EQ(store.GetString("HOTKEYS", ""), "Attack A\nPause Space \"q\" \xc3\xa9");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetString("gone", "default"), "default");
}

TEST(PreferencesStore, SaveWritesOnlyWhenSomethingChanged) {
    TemporaryFolder folder;
    const auto file = folder / PreferencesStore::FileName;
    {
        PreferencesStore store(file);
        EXPECT_EQ(store.GetInt("VSYNC", 1), 1);
    }
    // Reading with a default is not a change, so destroying the first store must not create a
    // file.
    EXPECT_FALSE(FileSystem::Exists(file));
    PreferencesStore store(file);
    store.SetInt("VSYNC", 0);
    store.Save();
    EXPECT_TRUE(FileSystem::Exists(file));
    EXPECT_EQ(PreferencesStore(file).GetInt("VSYNC", 1), 0);
}

TEST(PreferencesStore, WrongTypeGivesTheDefaultAndIsLoggedOnce) {
    CapturingLog log;
    PreferencesStore store;
    store.SetString("VSYNC", "fast");
    EXPECT_EQ(store.GetInt("VSYNC", 1), 1);
    EXPECT_EQ(store.GetInt("VSYNC", 1), 1);
    // Both reads fell back to the default, but the second one for the same key adds no message.
    EXPECT_EQ(log.Messages().size(), 1u);
    EXPECT_TRUE(log.Contains("Preference \"VSYNC\" is not an integer; using the default"));
    store.SetInt("ZOOM", 2);
    EXPECT_EQ(store.GetFloat("ZOOM", 1), 2.0f) << "an integer serves where a float is wanted";
}

TEST(PreferencesStore, UnreadableFileIsMovedAsideAndLogged) {
    TemporaryFolder folder;
    const auto file = folder / PreferencesStore::FileName;
    // Cut off after the comma, this is not valid JSON as a whole, so no entry can be taken from it
    // and VSYNC reads as its default.
    WriteText(file, "{\"VSYNC\": 0,");
    CapturingLog log;
    {
        PreferencesStore store(file);
        EXPECT_EQ(store.GetInt("VSYNC", 1), 1);
        store.SetInt("ZOOM", 1);
    }
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_NE(log.Messages()[0].find("Failed to read preferences from"), std::string::npos);
    auto aside = FileSystem::ReadWholeFile(folder / "preferences.json.corrupt");
    EXPECT_EQ(std::string(aside.begin(), aside.end()), "{\"VSYNC\": 0,");
    // With the broken file out of the way, destroying the store wrote a fresh one under the normal
    // name.
    EXPECT_EQ(PreferencesStore(file).GetInt("ZOOM", 0), 1);
}

TEST(PreferencesStore, SomethingElseUnderTheFilesNameIsNeverReplaced) {
    TemporaryFolder folder;
    const auto file = folder / PreferencesStore::FileName;
    // Opening a FIFO for reading normally blocks until a writer appears, so a store that simply
    // opened it would hang here.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    CapturingLog log;
    {
        PreferencesStore store(file);
        store.SetInt("ZOOM", 1);
        store.Save();
        EXPECT_EQ(store.GetInt("ZOOM", 0), 1);
    }
    EXPECT_TRUE(std::filesystem::is_fifo(file));
    // The count spans construction, the explicit Save and destruction, so a warning repeated at
    // every save would show.
    EXPECT_EQ(log.Messages().size(), 2u);
}

TEST(PreferencesFile, KeepsValidEntriesAndNamesTheRest) {
    auto contents = PreferencesFile::Parse(
        R"({"A": 1, "B": 0.5, "C": "text", "D": true, "E": null, "F": [1], "G": 99999999999, "H": 1e300})");
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->entries.size(), 3u);
    EXPECT_EQ(std::get<std::int32_t>(contents->entries.at("A")), 1);
    EXPECT_EQ(std::get<float>(contents->entries.at("B")), 0.5f);
    EXPECT_EQ(std::get<std::string>(contents->entries.at("C")), "text");
    // The five are D to H: a boolean, null, an array, an integer above 2147483647 and a number
    // beyond the range of float.
    EXPECT_EQ(contents->problems.size(), 5u);

    // The top level must be one complete object with nothing after it; otherwise there is no
    // result at all, rather than an empty one.
    for (const char* text : {"", "[1]", "\"x\"", "{", "{} trailing"}) {
        EXPECT_FALSE(PreferencesFile::Parse(text)) << text;
    }
}

}  // namespace
