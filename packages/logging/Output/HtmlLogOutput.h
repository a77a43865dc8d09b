#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "logging/Output/ILogOutput.h"

namespace Quorvel::Utilities::Logging::Output {

// Collects every distinct entry of the run with its count (equal entries merge; the
// first occurrence is kept, with its time) and rewrites one HTML file with a table of them,
// one row per entry, stack traces hidden until the row is clicked: as each new entry is
// logged, as a repeat is logged a second or more after the last write, and on Flush.
// The document is UTF-8: text that is not becomes U+FFFD.
class HtmlLogOutput final : public ILogOutput {
public:
    static constexpr const char* TOGGLE_FUNC =
        "function toggle(id) {var x = document.getElementById(id); if (x.style.display === \"none\") "
        "{x.style.display = \"block\";} else {x.style.display = \"none\";}}";

    // Replaces the file at `path` with `document`, or throws.
    using FileWriter = std::function<void(const std::string& path, std::string_view document)>;

    // `productName` and `version` make the page heading; `write` puts the document in place.
    HtmlLogOutput(std::string targetPath, std::string productName, std::string version, FileWriter write);

    // How long a repeated entry may wait for its count to reach the file.
    static constexpr std::chrono::seconds REWRITE_INTERVAL{1};

    // Writes the file as described above; a failed write is said once on the console and
    // tried again with the next entry.
    void Log(const LogEntry& entry) override;
    // Writes the whole document over the file; throws what the writer throws when the file
    // cannot be written (the entries stay for the next flush).
    void Flush() override;

    // The document as Flush writes it.
    std::string Render() const;
    static const char* GetBackgroundColor(LogSeverity severity);

private:
    struct EntryHash {
        std::size_t operator()(const LogEntry& e) const { return static_cast<std::size_t>(e.Hash()); }
    };

    void WriteAsLogged(std::chrono::system_clock::time_point time);

    std::string targetPath_;
    std::string productName_;
    std::string version_;
    FileWriter write_;
    std::vector<std::pair<LogEntry, int>> entries_;
    std::unordered_map<LogEntry, std::size_t, EntryHash> index_;
    // The time of the entry that last reached the file.
    std::optional<std::chrono::system_clock::time_point> lastWrite_;
    bool writeFailing_ = false;
};

}  // namespace Quorvel::Utilities::Logging::Output
