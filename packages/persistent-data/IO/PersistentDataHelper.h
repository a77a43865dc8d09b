#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Quorvel::PersistentData::IO {

// Where the container files live: "<folder>/<container id>.qv".
class PersistentDataHelper {
public:
    static constexpr const char* FILE_EXTENSION = "qv";

    // Creates the folder when it does not exist yet.
    explicit PersistentDataHelper(std::filesystem::path localDataPath);

    std::string GetFileNameForContainer(const std::string& containerId) const;
    std::filesystem::path GetLocalPathForContainer(const std::string& containerId) const;
    // Full paths of every "*.qv" file in the folder, sorted.
    std::vector<std::filesystem::path> FindLocalSaveFiles() const;
    const std::filesystem::path& LocalDataPath() const { return localDataPath_; }

private:
    std::filesystem::path localDataPath_;
};

}  // namespace Quorvel::PersistentData::IO
