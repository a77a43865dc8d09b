/*
 * Turns container ids into file paths inside one folder and lists the files found there. The
 * folder is created on construction. Paths are built through the file name method, so its check of
 * the id covers them too.
 */
#include "persistent-data/IO/PersistentDataHelper.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Storage/FileSystem.h"

namespace Quorvel::PersistentData::IO {

namespace fs = std::filesystem;

PersistentDataHelper::PersistentDataHelper(fs::path localDataPath)
    : localDataPath_(std::move(localDataPath)) {
    Engine::FileSystem::CreateFolder(localDataPath_);
}

std::string PersistentDataHelper::GetFileNameForContainer(const std::string& containerId) const {
    // A container id is a fixed name of the game, never outside input; refuse anything
    // that would leave the folder all the same.
    if (containerId.empty() || containerId.find('/') != std::string::npos || containerId == "." ||
        containerId == ".." || containerId.find('\0') != std::string::npos) {
        throw std::invalid_argument("Invalid container id: " + containerId);
    }
    // The id "match" gives "match.qv"; a dot inside an id is kept, so "a.b" gives "a.b.qv".
    return containerId + "." + FILE_EXTENSION;
}

fs::path PersistentDataHelper::GetLocalPathForContainer(const std::string& containerId) const {
    // Joining with a name that starts with '/' would replace the folder, which the check of the id
    // rules out.
    return localDataPath_ / GetFileNameForContainer(containerId);
}

std::vector<fs::path> PersistentDataHelper::FindLocalSaveFiles() const {
    std::vector<fs::path> files;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list, because the error code overload then
    // starts at the end.
    for (const auto& entry : fs::directory_iterator(localDataPath_, ec)) {
        // Only the last extension counts: "match.qv.corrupt" is left out.
        if (entry.is_regular_file(ec) && entry.path().extension() == std::string(".") + FILE_EXTENSION) {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting makes it repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace Quorvel::PersistentData::IO
