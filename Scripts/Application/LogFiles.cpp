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

// The number of a name of the stem's: 1 for "<stem>.html", n for "<stem> (n).html", else 0.
long NumberOf(const std::string& name, const std::string& stem) {
    if (!name.starts_with(stem) || !name.ends_with(Extension)) {
        return 0;
    }
    const std::string_view rest(name.data() + stem.size(), name.size() - stem.size() - Extension.size());
    if (rest.empty()) {
        return 1;
    }
    if (rest.size() < 4 || !rest.starts_with(" (") || !rest.ends_with(")") || rest.size() > 12) {
        return 0;
    }
    long number = 0;
    for (char c : rest.substr(2, rest.size() - 3)) {
        if (c < '0' || c > '9') {
            return 0;
        }
        number = number * 10 + (c - '0');
    }
    return number;
}

}  // namespace

fs::path Reserve(const fs::path& folder, const std::string& stem) {
    // Past every name of the stem's that is there, so a later run never takes a lower number
    // left free by a removed log.
    long highest = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        highest = std::max(highest, NumberOf(it->path().filename().string(), stem));
    }
    const int first = static_cast<int>(std::min<long>(highest, MaxAttempts)) + 1;
    for (int attempt = first; attempt < first + MaxAttempts; ++attempt) {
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
    std::vector<fs::path> empty;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        if (IsLogName(it->path().filename().string(), prefix) &&
            it->symlink_status(entryError).type() == fs::file_type::regular) {
            const auto written = it->last_write_time(entryError);
            const auto size = it->file_size(entryError);
            if (!entryError) {
                logs.emplace_back(written, it->path());
                // A run killed before it logged anything: nothing to keep, and no reason to drop
                // a log that holds something.
                if (size == 0) {
                    empty.push_back(it->path());
                    logs.pop_back();
                }
            }
        }
    }
    std::size_t removed = 0;
    for (const auto& path : empty) {
        std::error_code removeError;
        removed += fs::remove(path, removeError) ? 1 : 0;
    }
    if (logs.size() <= keep) {
        return removed;
    }
    std::sort(logs.begin(), logs.end(), [](const auto& a, const auto& b) { return a > b; });
    for (std::size_t i = keep; i < logs.size(); ++i) {
        std::error_code removeError;
        removed += fs::remove(logs[i].second, removeError) ? 1 : 0;
    }
    return removed;
}

}  // namespace Quorvel::Application::LogFiles
