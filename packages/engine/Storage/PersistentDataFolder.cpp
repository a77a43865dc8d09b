/*
 * Chooses the folder for the application's persistent files from an override, the environment or
 * the user's home, and on Open creates it and checks that it can be written. Locate only computes
 * a path and creates nothing. It takes the environment as a function, so a caller can supply
 * values other than those of the process.
 */
#include "engine/Storage/PersistentDataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "engine/Storage/FileSystem.h"

namespace Quorvel::Engine {

namespace fs = std::filesystem;

namespace {

// An empty variable counts as unset, so an empty HOME still falls through to the password
// database.
std::optional<std::string> ProcessEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

std::optional<std::string> HomeFromPasswordDatabase() {
    const passwd* entry = ::getpwuid(::getuid());
    if (entry == nullptr || entry->pw_dir == nullptr || *entry->pw_dir == '\0') {
        return std::nullopt;
    }
    return std::string(entry->pw_dir);
}

}  // namespace

fs::path PersistentDataFolder::Locate(const std::string& overridePath, const Environment& environment) {
    if (!overridePath.empty()) {
        // A relative path is fixed against the current folder here, so a later change of directory
        // does not move the data. lexically_normal then turns "/a/../b" into "/b" without
        // consulting the disk.
        return fs::absolute(overridePath).lexically_normal();
    }
    if (auto explicitFolder = environment(EnvironmentVariable)) {
        return fs::absolute(*explicitFolder).lexically_normal();
    }
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (auto xdg = environment("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) {
        return fs::path(*xdg).lexically_normal() / ApplicationFolderName;
    }
    auto home = environment("HOME");
    if (!home) {
        home = HomeFromPasswordDatabase();
    }
    if (!home) {
        throw std::runtime_error("Cannot find the home folder for the persistent data folder");
    }
    return fs::path(*home).lexically_normal() / ".local" / "share" / ApplicationFolderName;
}

fs::path PersistentDataFolder::Locate(const std::string& overridePath) {
    return Locate(overridePath, ProcessEnvironment);
}

PersistentDataFolder PersistentDataFolder::Open(const std::string& overridePath) {
    PersistentDataFolder folder(Locate(overridePath));
    // Has to precede the access check, which would fail for a folder that does not exist yet.
    FileSystem::CreateFolder(folder.Path());
    // Refused up front: in a folder it cannot write, the game would lose every save it makes.
    if (::access(folder.Path().c_str(), W_OK | X_OK) != 0) {
        throw fs::filesystem_error("the folder is not writable", folder.Path(),
                                   std::error_code(errno, std::generic_category()));
    }
    return folder;
}

PersistentDataFolder::PersistentDataFolder(fs::path path) : path_(std::move(path)) {}

}  // namespace Quorvel::Engine
