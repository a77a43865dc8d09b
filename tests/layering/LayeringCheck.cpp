// Checks the includes of the code against the layering table (cmake/layering.txt): every file
// belongs to a unit of the table, and a unit includes only itself and what its row allows, directly
// or through the rows it names; a project header is resolved whether it is included with quotes or
// angle brackets. Also refuses any include of the game (Scripts/) from the shared libraries
// (packages/), and any window, GL or immediate-mode UI header outside the desktop backend and
// apps/. Given the build's list of what each target is built from, it holds every file of the code
// to its unit's target. Prints one line per fault and exits non-zero when there is any.
//
// Usage: quorvel_layering_check <checkout> <table> [<built sources>]
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Row {
    std::string target;
    std::vector<std::string> allowed;
    bool anything = false;
    int line = 0;
};

using Table = std::map<std::string, Row>;

std::vector<std::string> faults;

void Fault(const std::string& text) {
    faults.push_back(text);
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

Table ReadTable(const fs::path& path) {
    Table table;
    std::ifstream in(path);
    if (!in) {
        Fault("cannot read the layering table " + path.string());
        return table;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (auto hash = line.find('#'); hash != std::string::npos) {
            line.erase(hash);
        }
        std::istringstream words(line);
        std::string unit;
        if (!(words >> unit)) {
            continue;
        }
        Row row;
        row.line = number;
        std::string colon;
        if (!(words >> row.target >> colon) || colon != ":") {
            Fault(path.filename().string() + ":" + std::to_string(number) +
                  ": expected '<unit> <target> : <units>'");
            continue;
        }
        for (std::string word; words >> word;) {
            if (word == "*") {
                row.anything = true;
            } else {
                row.allowed.push_back(word);
            }
        }
        if (!table.emplace(unit, row).second) {
            Fault(path.filename().string() + ":" + std::to_string(number) + ": " + unit +
                  " has a second row");
        }
    }
    return table;
}

// The units a unit may include: itself and everything reachable through its row.
std::map<std::string, std::set<std::string>> Reach(const Table& table) {
    std::map<std::string, std::set<std::string>> reach;
    for (const auto& [unit, row] : table) {
        for (const auto& other : row.allowed) {
            if (!table.count(other)) {
                Fault("layering.txt:" + std::to_string(row.line) + ": " + unit + " names " + other +
                      ", which has no row");
            }
            if (StartsWith(unit, "packages/") && StartsWith(other, "Scripts/")) {
                Fault("layering.txt:" + std::to_string(row.line) + ": " + unit +
                      " may not include the game (" + other + ")");
            }
        }
    }
    for (const auto& [unit, row] : table) {
        std::set<std::string>& seen = reach[unit];
        std::vector<std::string> todo(row.allowed.begin(), row.allowed.end());
        while (!todo.empty()) {
            std::string next = todo.back();
            todo.pop_back();
            if (!seen.insert(next).second) {
                continue;
            }
            if (next == unit) {
                Fault("layering.txt:" + std::to_string(row.line) + ": " + unit + " is part of a cycle");
                continue;
            }
            if (auto it = table.find(next); it != table.end()) {
                todo.insert(todo.end(), it->second.allowed.begin(), it->second.allowed.end());
            }
        }
    }
    return reach;
}

// The unit of a file: the longest row that is the file's folder or a folder above it, or the
// file's own path without its extension.
std::optional<std::string> UnitOf(const Table& table, const std::string& file) {
    const std::string stem = (fs::path(file).parent_path() / fs::path(file).stem()).generic_string();
    std::optional<std::string> best;
    for (const auto& [unit, row] : table) {
        const bool holds = stem == unit || StartsWith(file, unit + "/");
        if (holds && (!best || unit.size() > best->size())) {
            best = unit;
        }
    }
    return best;
}

bool IsWindowLibraryHeader(const std::string& header) {
    static const std::regex pattern(R"(^(SDL|GL/|GLES|glad/|KHR/|imgui|backends/imgui))");
    return std::regex_search(header, pattern);
}

bool MayUseWindowLibraries(const std::string& file) {
    return StartsWith(file, "packages/engine-desktop/") || StartsWith(file, "apps/");
}

// Each line of `path`: a target and a file it is built from, the path from the checkout. The file
// must lie in a unit whose row names that target.
void CheckBuiltSources(const Table& table, const fs::path& path) {
    std::ifstream in(path);
    if (!in) {
        Fault("cannot read the build's list of sources " + path.string());
        return;
    }
    std::string target;
    std::string file;
    std::size_t checked = 0;
    while (in >> target >> file) {
        if (!(StartsWith(file, "packages/") || StartsWith(file, "Scripts/") || StartsWith(file, "apps/"))) {
            continue;
        }
        ++checked;
        const auto unit = UnitOf(table, file);
        if (!unit) {
            continue;  // reported as a file in no unit
        }
        const std::string& named = table.at(*unit).target;
        if (named != target) {
            Fault(file + ": built into " + target + ", but its unit " + *unit + " names " + named);
        }
    }
    if (checked == 0) {
        Fault("the build's list of sources " + path.string() + " names no file of the code");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: quorvel_layering_check <checkout> <table> [<built sources>]\n";
        return 2;
    }
    const fs::path root = fs::weakly_canonical(argv[1]);
    const Table table = ReadTable(argv[2]);
    const auto reach = Reach(table);
    if (argc == 4) {
        CheckBuiltSources(table, argv[3]);
    }
    const std::vector<fs::path> includeRoots = {root / "packages", root / "Scripts", root / "apps",
                                                root / "tests" / "support"};
    const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");

    std::vector<std::string> files;
    for (const char* top : {"packages", "Scripts", "apps", "tests", "bench", "fuzz"}) {
        if (!fs::is_directory(root / top)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const auto extension = entry.path().extension();
            if (entry.is_regular_file() &&
                (extension == ".h" || extension == ".hpp" || extension == ".cpp")) {
                files.push_back(fs::relative(entry.path(), root).generic_string());
            }
        }
    }
    std::sort(files.begin(), files.end());

    for (const auto& file : files) {
        const auto unit = UnitOf(table, file);
        if (!unit) {
            Fault(file + ": in no unit of the layering table");
            continue;
        }
        const Row& row = table.at(*unit);
        std::ifstream in(root / file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (line.find("include") == std::string::npos || !std::regex_search(line, match, include)) {
                continue;
            }
            const std::string header = match[2];
            const std::string where = file + ":" + std::to_string(number) + ": ";
            if (IsWindowLibraryHeader(header) && !MayUseWindowLibraries(file)) {
                Fault(where + "includes <" + header + ">; only the desktop backend and apps/ may");
            }
            // A quoted include is looked for beside the file first; both forms then in the
            // project's include folders, so a project header in angle brackets is checked too.
            const bool quoted = match[1] == "\"";
            std::optional<std::string> target;
            for (const auto& base : [&] {
                     std::vector<fs::path> bases;
                     if (quoted) {
                         bases.push_back((root / file).parent_path());
                     }
                     bases.insert(bases.end(), includeRoots.begin(), includeRoots.end());
                     return bases;
                 }()) {
                if (fs::is_regular_file(base / header)) {
                    target = fs::relative(fs::weakly_canonical(base / header), root).generic_string();
                    break;
                }
            }
            if (!target) {
                continue;  // not ours: the compiler reports a header that does not exist
            }
            if (StartsWith(file, "packages/") && StartsWith(*target, "Scripts/")) {
                Fault(where + "a shared library includes the game: " + *target);
                continue;
            }
            const auto targetUnit = UnitOf(table, *target);
            if (!targetUnit) {
                continue;  // reported as a file in no unit
            }
            if (*targetUnit == *unit || row.anything || reach.at(*unit).count(*targetUnit)) {
                continue;
            }
            Fault(where + *unit + " may not include " + *targetUnit + " (" + *target + ")");
        }
    }

    for (const auto& fault : faults) {
        std::cout << fault << "\n";
    }
    if (!faults.empty()) {
        std::cout << faults.size() << " layering fault(s); the table is cmake/layering.txt\n";
        return EXIT_FAILURE;
    }
    std::cout << files.size() << " files follow the layering table\n";
    return EXIT_SUCCESS;
}
