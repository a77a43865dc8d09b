#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Quorvel::Engine {

// The application's persistent data folder: saved containers, markers, the log file and
// the preferences live here.
class PersistentDataFolder {
public:
    // Environment variable that moves the folder (tests and side-by-side installs).
    static constexpr const char* EnvironmentVariable = "QUORVEL_DATA_DIR";
    static constexpr const char* ApplicationFolderName = "quorvel";

    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    // The folder to use, first of: `overridePath` (the --data-dir option) when not empty,
    // $QUORVEL_DATA_DIR, $XDG_DATA_HOME/quorvel (when absolute), ~/.local/share/quorvel.
    // Throws std::runtime_error when none can be determined.
    static std::filesystem::path Locate(const std::string& overridePath, const Environment& environment);
    static std::filesystem::path Locate(const std::string& overridePath);

    // Locates the folder and creates it (owner-only access) when missing. Throws when it
    // cannot be created or is not writable.
    static PersistentDataFolder Open(const std::string& overridePath = {});

    explicit PersistentDataFolder(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path File(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace Quorvel::Engine
