/*
 * Shares a file by starting the desktop's opener on the folder that holds it, and falls back to
 * logging the file's path. ShareFile reaches the system only through the two stored functions; the
 * default constructor fills them with the real process start and environment lookup.
 */
#include "Application/FolderRevealShareSheet.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "logging/QuorLog.h"

extern char** environ;

namespace Quorvel::Application {

namespace {

using Utilities::Logging::QuorLog;

// A variable that is set but empty counts as absent, so an empty DISPLAY does not pass for a
// desktop.
std::optional<std::string> ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

FolderRevealShareSheet::FolderRevealShareSheet() : launcher_(Spawn), environment_(ProcessEnvironment) {}

bool FolderRevealShareSheet::Spawn(const std::vector<std::string>& argv) {
    std::vector<char*> arguments;
    arguments.reserve(argv.size() + 1);
    for (const auto& argument : argv) {
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    // posix_spawnp finds the end of the list by this null pointer, hence the extra slot reserved
    // above. The other pointers borrow argv's strings, which outlive the call.
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        return false;
    }
    // The opener hands the folder to the file manager and ends; reaped off the main thread.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

void FolderRevealShareSheet::ShareFile(const std::string& filePath, const std::string& title) {
    const std::string folder = std::filesystem::path(filePath).parent_path().string();
    const bool desktop = environment_ && (environment_("DISPLAY") || environment_("WAYLAND_DISPLAY"));
    if (desktop && launcher_ && launcher_({"xdg-open", folder})) {
        QuorLog::Info("Log " + title + " shown in its folder: " + folder);
        return;
    }
    QuorLog::Info("Log " + title + " is in " + filePath);
}

}  // namespace Quorvel::Application
