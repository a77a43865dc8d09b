#pragma once

#include <string>

namespace Quorvel::Data::ScriptableData {

// The build's version and commit, shown in the options window.
class VersionInfo {
public:
    VersionInfo(std::string version, std::string commitHash)
        : version_(std::move(version)), commitHash_(std::move(commitHash)) {}

    // The version and commit this program was built from.
    static VersionInfo FromBuild();

    const std::string& Version() const { return version_; }
    const std::string& CommitHash() const { return commitHash_; }
    // "<version> (<commit>)"
    std::string InfoString() const { return version_ + " (" + commitHash_ + ")"; }

private:
    std::string version_;
    std::string commitHash_;
};

}  // namespace Quorvel::Data::ScriptableData
