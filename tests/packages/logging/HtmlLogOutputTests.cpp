/*
 * Feeds log entries to the HTML log writer and compares the document it builds with expected text.
 * Nothing touches the disk on the way out: the writer is handed a callback that stores the
 * document in memory, drops it or throws, and the tests read either the stored copy or the result
 * of Render. Where timing matters, entries carry a fixed local time instead of the current one.
 * Logging and flushing go through the same callback but treat its failures differently, which two
 * of the tests pin down.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "logging/Output/HtmlLogOutput.h"

namespace {

using Quorvel::Utilities::Logging::LogEntry;
using Quorvel::Utilities::Logging::LogSeverity;
using Quorvel::Utilities::Logging::Output::HtmlLogOutput;

// The fields follow std::tm: years count from 1900 and months from 0, so 11 is December. With
// tm_isdst at -1, mktime works out daylight saving itself, so the hour given is the local hour in
// whatever zone the test runs. The time set by the entry's constructor is overwritten.
LogEntry At(int hour, int minute, int second, std::string message, std::string stack, LogSeverity severity) {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 27;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    LogEntry entry(std::move(message), std::move(stack), severity);
    entry.Time = std::chrono::system_clock::from_time_t(std::mktime(&local));
    return entry;
}

// Binary mode keeps line endings as they are on disk, so the comparison is byte for byte. A file
// that cannot be opened yields an empty string, which then shows up as a mismatch rather than an
// error here.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path Golden(const char* name) {
    return std::filesystem::path(QUORVEL_SOURCE_DIR) / "tests/packages/logging/golden" / name;
}

// A writer that keeps the last document it was given, by path.
struct KeptDocument {
    std::string path;
    std::string document;
    // The callback holds a pointer to this object, so the object must stay in place for as long as
    // the output may write. The text is copied because a string_view does not own what it points
    // to.
    HtmlLogOutput::FileWriter Writer() {
        return [this](const std::string& p, std::string_view d) {
            path = p;
            document = d;
        };
    }
};

// For tests that look at Render alone: writes succeed and leave nothing behind.
HtmlLogOutput::FileWriter NoWrite() {
    return [](const std::string&, std::string_view) {};
}

TEST(HtmlLogOutput, WritesTheGoldenDocument) {
    KeptDocument file;
    HtmlLogOutput output("/data/log.html", "Quorvel", "0.1.0", file.Writer());
    // This entry comes back at 10:00:05 and 10:01:00 with other rows in between, so the golden
    // file also fixes how repeats that are not adjacent are shown.
    output.Log(At(10, 0, 1, "Save failed", "Saver::Write\nSaver::Run", LogSeverity::Error));
    output.Log(At(10, 0, 2, "Loaded \"GameSave\"", "", LogSeverity::Debug));
    output.Log(At(10, 0, 5, "Save failed", "Saver::Write\nSaver::Run", LogSeverity::Error));
    // Mixes CR LF, a lone CR and a trailing LF, to cover each kind of line break in both message
    // and stack.
    output.Log(At(10, 0, 6, "a\r\nb", "one\rtwo\n", LogSeverity::Warning));
    // Same message as the first entry but another stack, which makes it a different entry, not a
    // repeat.
    output.Log(At(10, 0, 7, "Save failed", "Other::Stack", LogSeverity::Error));
    output.Log(At(10, 0, 9, "1 < 2 && 3 > 2", "x", LogSeverity::Info));
    output.Log(At(10, 1, 0, "Save failed", "Saver::Write\nSaver::Run", LogSeverity::Error));
    output.Log(At(10, 1, 2, "crash", "", LogSeverity::Fatal));
    output.Flush();
    EXPECT_EQ(file.path, "/data/log.html");
    EXPECT_EQ(file.document, ReadFile(Golden("log.html")));
}

TEST(HtmlLogOutput, EmptyLogWritesHeaderTableHeadingsAndClosingTags) {
    // No entry is logged, so the expected text is the bare frame around the rows.
    HtmlLogOutput output("unused", "Quorvel", "1.2", NoWrite());
    EXPECT_EQ(
        output.Render(),
        std::string("<html><head><script>") + HtmlLogOutput::TOGGLE_FUNC +
            "</script>\n</head><body><h1>Quorvel (1.2) log:</h1>\n"
            "<table style=\"margin: 0px; width: 100%;\"><th>Severity</th>\n<th>Time</th>\n<th>Count</th>\n"
            "<th>Message (click to expand stack trace)</th>\n</table>\n</body>\n</html>\n");
}

// A run that is killed or crashes never flushes: each entry must already be in the file.
TEST(HtmlLogOutput, EachEntryReachesTheFileAsItIsLoggedAndRepeatsAtMostEverySecond) {
    KeptDocument file;
    int writes = 0;
    HtmlLogOutput output("/data/log.html", "Quorvel", "0.1.0",
                         [&](const std::string& path, std::string_view document) {
                             ++writes;
                             file.Writer()(path, document);
                         });
    output.Log(At(10, 0, 1, "first", "", LogSeverity::Error));
    EXPECT_EQ(file.path, "/data/log.html");
    EXPECT_EQ(file.document, output.Render());
    output.Log(At(10, 0, 1, "second", "", LogSeverity::Error));
    EXPECT_NE(file.document.find("second<br />"), std::string::npos) << "a new row is written at once";
    EXPECT_EQ(writes, 2);
    // The same error every frame rewrites the file at most once a second.
    output.Log(At(10, 0, 1, "second", "", LogSeverity::Error));
    // The repeat carries the same time as the row's last write, so it is counted but not written.
    // The next one is a full second later by its own time, though the test itself takes no such
    // time, and brings the third write.
    EXPECT_EQ(writes, 2);
    output.Log(At(10, 0, 2, "second", "", LogSeverity::Error));
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(file.document, output.Render()) << "with the count of three";
}

TEST(HtmlLogOutput, AWriteThatFailsAsAnEntryIsLoggedDoesNotThrowAndIsTriedAgain) {
    KeptDocument file;
    bool fail = true;
    HtmlLogOutput output("log.html", "Quorvel", "0.1.0",
                         [&](const std::string& path, std::string_view document) {
                             if (fail) {
                                 throw std::runtime_error("disk full");
                             }
                             file.Writer()(path, document);
                         });
    // Log swallows the writer's exception. The entry stays in memory, and since a write passes the
    // whole document, the next successful one carries both rows.
    EXPECT_NO_THROW(output.Log(LogEntry("lost for now", "", LogSeverity::Error)));
    fail = false;
    output.Log(LogEntry("next", "", LogSeverity::Error));
    EXPECT_NE(file.document.find("lost for now<br />"), std::string::npos);
}

TEST(HtmlLogOutput, FailedWriteThrowsAndKeepsTheEntriesForTheNextFlush) {
    KeptDocument file;
    bool fail = true;
    HtmlLogOutput output("log.html", "Quorvel", "0.1.0",
                         [&](const std::string& path, std::string_view document) {
                             if (fail) {
                                 throw std::runtime_error("disk full");
                             }
                             file.Writer()(path, document);
                         });
    // The write made by this call fails too, but silently; it is Flush that passes the exception
    // on to its caller.
    output.Log(LogEntry("kept", "", LogSeverity::Error));
    EXPECT_THROW(output.Flush(), std::runtime_error);
    fail = false;
    output.Flush();
    EXPECT_NE(file.document.find("kept<br />"), std::string::npos);
}

TEST(HtmlLogOutput, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"caf\xC3\xA9 \xF0\x9F\x98\x80", "caf\xC3\xA9 \xF0\x9F\x98\x80"},          // well formed, kept
        {"d\xE9s", "d\xEF\xBF\xBDs"},                                              // a Latin-1 byte
        {"\xC0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD"},                                  // overlong
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},                  // a surrogate
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // past U+10FFFF
        {"a\xE2\x82", "a\xEF\xBF\xBD"},                                            // cut short
    };
    // The number of replacements matters as much as their presence: the two bytes of the sequence
    // cut short become one replacement, while the three bytes of the surrogate become three.
    for (const auto& c : cases) {
        // A fresh output for each case, so a row from an earlier case cannot satisfy the search.
        HtmlLogOutput output("unused", "Quorvel", "1", NoWrite());
        output.Log(LogEntry(c.text, "", LogSeverity::Error));
        // The cell's opening tag and the line break enclose the text, so one replacement too many
        // or too few makes the search fail.
        EXPECT_NE(output.Render().find(std::string("<td style=\"width: 85%;\">") + c.written + "<br />\n"),
                  std::string::npos)
            << c.text;
    }
}

TEST(HtmlLogOutput, RowColoursFollowSeverity) {
    EXPECT_STREQ(HtmlLogOutput::GetBackgroundColor(LogSeverity::Debug), "#d5f5e3");
    EXPECT_STREQ(HtmlLogOutput::GetBackgroundColor(LogSeverity::Info), "#d4e6f1");
    EXPECT_STREQ(HtmlLogOutput::GetBackgroundColor(LogSeverity::Warning), "#fcf3cf");
    EXPECT_STREQ(HtmlLogOutput::GetBackgroundColor(LogSeverity::Fatal), "#fadbd8");
    // A value outside the enumeration falls back to white instead of failing.
    EXPECT_STREQ(HtmlLogOutput::GetBackgroundColor(static_cast<LogSeverity>(7)), "#ffffff");
}

}  // namespace
