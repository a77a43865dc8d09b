#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace Quorvel::Application::LogFiles {

// Creates this run's log file, empty and private (0600): "<stem>.html", or, when a name of the
// stem is there (a run that started in the same minute, or anything else, a link included, which
// is left as it is), "<stem> (n).html" numbered past the highest there, so names show their age.
// Throws std::system_error when none can be made.
std::filesystem::path Reserve(const std::filesystem::path& folder, const std::string& stem);

// Leaves the newest `keep` of the log files that runs wrote in the folder and removes the rest:
// regular files named "<prefix><start time>.html" or "<prefix><start time> (n).html", newest by
// last write. Empty ones (runs killed before they logged anything) are removed and take no place
// among the kept. Anything else is left alone. Returns how many were removed.
std::size_t RemoveOldest(const std::filesystem::path& folder, const std::string& prefix, std::size_t keep);

}  // namespace Quorvel::Application::LogFiles
