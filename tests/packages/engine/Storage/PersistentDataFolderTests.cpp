/*
 * Checks how the data folder is chosen and how it is created. The first test feeds Locate a table
 * of overrides and made-up environments and compares paths only as text. The second lets Open
 * create a real folder and inspects its mode.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <optional>
#include <string>

#include "TemporaryFolder.h"
#include "engine/Storage/PersistentDataFolder.h"

namespace {

using Quorvel::Engine::PersistentDataFolder;

// One row of the table; an empty overridePath stands for no path given on the command line.
struct LocateCase {
    const char* name;
    std::string overridePath;
    std::map<std::string, std::string> environment;
    std::string expected;
};

TEST(PersistentDataFolder, LocatesTheFolderByPrecedence) {
    const std::map<std::string, std::string> all = {
        {"QUORVEL_DATA_DIR", "/tmp/explicit"}, {"XDG_DATA_HOME", "/xdg/data"}, {"HOME", "/home/player"}};
    // The first two sources are used as they are, while XDG_DATA_HOME and HOME get a subfolder
    // appended. Each row removes or spoils the source that won before it.
    const LocateCase cases[] = {
        {"command line wins", "/cli/dir", all, "/cli/dir"},
        {"environment variable next", "", all, "/tmp/explicit"},
        {"XDG data home",
         "",
         {{"XDG_DATA_HOME", "/xdg/data/"}, {"HOME", "/home/player"}},
         "/xdg/data/quorvel"},
        {"relative XDG is ignored",
         "",
         {{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/player"}},
         "/home/player/.local/share/quorvel"},
        {"home default", "", {{"HOME", "/home/player"}}, "/home/player/.local/share/quorvel"},
    };
    for (const auto& c : cases) {
        // Stands in for the process environment, so the machine's own variables cannot change the
        // outcome; an unset name gives nullopt, not an empty string.
        auto env = [&](const std::string& name) -> std::optional<std::string> {
            auto it = c.environment.find(name);
            return it == c.environment.end() ? std::nullopt : std::optional(it->second);
        };
        EXPECT_EQ(PersistentDataFolder::Locate(c.overridePath, env).lexically_normal(),
                  std::filesystem::path(c.expected).lexically_normal())
            << c.name;
    }
}

TEST(PersistentDataFolder, OpenCreatesAPrivateFolder) {
    Quorvel::Testing::TemporaryFolder root;
    auto folder = PersistentDataFolder::Open((root / "data" / "quorvel").string());
    struct stat info {};
    ASSERT_EQ(::stat(folder.Path().c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(folder.File("GameSave.qv"), root / "data" / "quorvel" / "GameSave.qv");
}

}  // namespace
