#include "Application/LogFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <regex>
#include <system_error>
#include <utility>
#include <vector>

namespace Quorvel::Application::LogFiles {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Extension = ".html";
constexpr int MaxAttempts = 1000;

std::string NameFor(const std::string& stem, int attempt) {
    return stem + (attempt == 1 ? std::string() : " (" + std::to_string(attempt) + ")") +
           std::string(Extension);
}

// The part after the prefix: the start time "yyy-MM-dd_HH_mm", maybe a " (n)", then ".html".
bool IsLogName(const std::string& name, const std::string& prefix) {
    static const std::regex rest(R"(\d{3,}-\d\d-\d\d_\d\d_\d\d( \([0-9]+\))?\.html)");
    return name.starts_with(prefix) &&
           std::regex_match(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(), rest);
}

}  // namespace

fs::path Reserve(const fs::path& folder, const std::string& stem) {
    for (int attempt = 1; attempt <= MaxAttempts; ++attempt) {
        const fs::path path = folder / NameFor(stem, attempt);
        // Exclusive creation never follows a link and never takes another run's file.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST) {
            throw std::system_error(errno, std::generic_category(),
                                    "cannot create the log file " + path.string());
        }
    }
    throw std::system_error(std::make_error_code(std::errc::file_exists),
                            "every log file name for " + (folder / stem).string() + " is taken");
}

std::size_t RemoveOldest(const fs::path& folder, const std::string& prefix, std::size_t keep) {
    std::vector<std::pair<fs::file_time_type, fs::path>> logs;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        if (IsLogName(it->path().filename().string(), prefix) &&
            it->symlink_status(entryError).type() == fs::file_type::regular) {
            const auto written = it->last_write_time(entryError);
            if (!entryError) {
                logs.emplace_back(written, it->path());
            }
        }
    }
    if (logs.size() <= keep) {
        return 0;
    }
    std::sort(logs.begin(), logs.end(), [](const auto& a, const auto& b) { return a > b; });
    std::size_t removed = 0;
    for (std::size_t i = keep; i < logs.size(); ++i) {
        std::error_code removeError;
        removed += fs::remove(logs[i].second, removeError) ? 1 : 0;
    }
    return removed;
}

}  // namespace Quorvel::Application::LogFiles
