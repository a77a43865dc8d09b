#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "logging/Output/IShareSheet.h"

namespace Quorvel::Application {

// The desktop has no share sheet: sharing the log opens the folder that holds it in the
// desktop's file manager ("xdg-open <folder>", started without a shell), so the player can
// attach the file wherever they like. Without a desktop session it only logs where the file is.
class FolderRevealShareSheet final : public Utilities::Logging::Output::IShareSheet {
public:
    // Starts the program of argv[0] with those arguments; false when it could not be started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
    using Environment = std::function<std::optional<std::string>(const char* name)>;

    FolderRevealShareSheet();
    FolderRevealShareSheet(Launcher launcher, Environment environment)
        : launcher_(std::move(launcher)), environment_(std::move(environment)) {}

    void ShareFile(const std::string& filePath, const std::string& title) override;

    static bool Spawn(const std::vector<std::string>& argv);

private:
    Launcher launcher_;
    Environment environment_;
};

}  // namespace Quorvel::Application
