#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Application/ApplicationRun.h"

// Start-up to the main menu and its floor, shared by the benchmarks that time it.
namespace Quorvel::Bench {

struct Written {
    std::string name;
    std::vector<char> bytes;
};

// The application started over `folder` and stepped back to back until its menu opened (or it
// failed).
std::unique_ptr<Application::ApplicationRun> StartToMenu(const std::filesystem::path& folder,
                                                         const std::filesystem::path& assets);

// The files a start-up writes into `folder` by the time its menu is open (what its shutdown writes
// afterwards is not start-up's).
std::vector<Written> WrittenByStartup(const std::filesystem::path& folder,
                                      const std::filesystem::path& assets);

// The floor: every file start-up reads (the data documents, the authored scene values, the world
// asset, the data folder's files) read once, the data tables' fields counted, and `writes` each
// written in the bare crash-safe way.
void BareStartup(const std::filesystem::path& folder, const std::filesystem::path& assets,
                 const std::vector<Written>& writes);

}  // namespace Quorvel::Bench
