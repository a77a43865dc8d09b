#pragma once

#include <filesystem>
#include <string>

namespace Quorvel::App {

// The folder the game reads its shipped content from (scenes, data tables, the world asset).
// `requested` (the --assets option) wins when given and must be a folder. Otherwise the first
// folder of: `<executable folder>/Assets` (the build tree and an unpacked copy), then
// `<executable folder>/<installedFromExecutable>/Assets` (an installed game, where
// `installedFromExecutable` leads from the bin folder to the prefix's share folder).
// Throws std::runtime_error naming the places it looked when none is a folder.
std::filesystem::path FindAssetsFolder(const std::filesystem::path& executableFolder,
                                       const std::string& requested,
                                       const std::filesystem::path& installedFromExecutable);

// The folder of the running executable (from /proc/self/exe, else from argv[0]).
std::filesystem::path ExecutableFolder(const char* argv0);

}  // namespace Quorvel::App
