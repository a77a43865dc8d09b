#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "logging/Output/ILogOutput.h"

namespace Quorvel::Utilities::Logging::Output {

// Collects every distinct entry of the run with its count (equal entries merge; the
// first occurrence is kept, with its time) and on Flush rewrites one HTML file with a
// table of them, one row per entry, stack traces hidden until the row is clicked.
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

    std::string targetPath_;
    std::string productName_;
    std::string version_;
    FileWriter write_;
    std::vector<std::pair<LogEntry, int>> entries_;
    std::unordered_map<LogEntry, std::size_t, EntryHash> index_;
};

}  // namespace Quorvel::Utilities::Logging::Output
