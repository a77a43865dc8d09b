#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Quorvel::GlobeBuilder {

// The builder's small authored tables: comma-separated, a header row, "#" lines are comments.
// Fields hold no commas.
struct CsvTable {
    std::vector<std::string> Header;
    std::vector<std::vector<std::string>> Rows;

    static CsvTable Load(const std::filesystem::path& path);
    // The index of a header column; throws std::runtime_error when absent.
    std::size_t Column(const std::string& name) const;
};

}  // namespace Quorvel::GlobeBuilder
