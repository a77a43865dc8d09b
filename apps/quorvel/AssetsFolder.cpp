/*
 * Finds the folder of shipped content, from an explicit request or from where the executable lies;
 * ExecutableFolder supplies the base that FindAssetsFolder searches from.
 */
#include "quorvel/AssetsFolder.h"

#include <stdexcept>
#include <system_error>

namespace Quorvel::App {

namespace {

// The overload with an error code doesn't throw for a missing or unreadable path; it counts as no
// folder, and the search goes on.
bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

}  // namespace

std::filesystem::path FindAssetsFolder(const std::filesystem::path& executableFolder,
                                       const std::string& requested,
                                       const std::filesystem::path& installedFromExecutable) {
    if (!requested.empty()) {
        if (!IsFolder(requested)) {
            throw std::runtime_error("the assets folder " + requested + " is not a folder");
        }
        return requested;
    }
    const std::filesystem::path beside = executableFolder / "Assets";
    // Normalizing works on the text alone: /usr/bin with ../share/game becomes
    // /usr/share/game/Assets, which also reads better in the error.
    const std::filesystem::path installed =
        (executableFolder / installedFromExecutable / "Assets").lexically_normal();
    for (const auto& candidate : {beside, installed}) {
        if (IsFolder(candidate)) {
            return candidate;
        }
    }
    throw std::runtime_error("no assets folder at " + beside.string() + " or " + installed.string() +
                             "; give one with --assets");
}

std::filesystem::path ExecutableFolder(const char* argv0) {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || self.empty()) {
        // Without a readable /proc link, a relative argv[0] is resolved against the current
        // working directory.
        self = std::filesystem::absolute(argv0 ? argv0 : "", error);
    }
    return self.parent_path();
}

}  // namespace Quorvel::App
