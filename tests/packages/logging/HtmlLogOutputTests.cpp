#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "logging/Output/HtmlLogOutput.h"

namespace {

using Quorvel::Utilities::Logging::LogEntry;
using Quorvel::Utilities::Logging::LogSeverity;
using Quorvel::Utilities::Logging::Output::HtmlLogOutput;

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

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path Golden(const char* name) {
    return std::filesystem::path(QUORVEL_SOURCE_DIR) / "tests/packages/logging/golden" / name;
}

TEST(HtmlLogOutput, WritesTheGoldenDocument) {
    auto path = std::filesystem::temp_directory_path() / "quorvel_html_log_golden.html";
    HtmlLogOutput output(path.string(), "Quorvel", "0.1.0");
    output.Log(At(10, 0, 1, "Save failed", "Saver::Write\nSaver::Run", LogSeverity::Error));
    output.Log(At(10, 0, 2, "Loaded \"GameSave\"", "", LogSeverity::Debug));
    output.Log(At(10, 0, 5, "Save failed", "Saver::Write\nSaver::Run", LogSeverity::Error));
    output.Log(At(10, 0, 6, "a\r\nb", "one\rtwo\n", LogSeverity::Warning));
    output.Log(At(10, 0, 7, "Save failed", "Other::Stack", LogSeverity::Error));
    output.Log(At(10, 0, 9, "1 < 2 && 3 > 2", "x", LogSeverity::Info));
    output.Log(At(10, 1, 0, "Save failed", "Saver::Write\nSaver::Run", LogSeverity::Error));
    output.Log(At(10, 1, 2, "crash", "", LogSeverity::Fatal));
    output.Flush();
    EXPECT_EQ(ReadFile(path), ReadFile(Golden("log.html")));
    std::filesystem::remove(path);
}

TEST(HtmlLogOutput, EmptyLogWritesHeaderTableHeadingsAndClosingTags) {
    HtmlLogOutput output("unused", "Quorvel", "1.2");
    EXPECT_EQ(output.Render(),
              std::string("<html><head><script>") + HtmlLogOutput::TOGGLE_FUNC +
                  "</script>\n</head><body><h1>Quorvel (1.2) log:</h1>\n"
                  "<table style=\"margin: 0px; width: 100%;\"><th>Severity</th>\n<th>Time</th>\n<th>Count</th>\n"
                  "<th>Message (click to expand stack trace)</th>\n</table>\n</body>\n</html>\n");
}

TEST(HtmlLogOutput, FailedWriteThrowsAndKeepsTheEntriesForTheNextFlush) {
    auto folder = std::filesystem::temp_directory_path() / "quorvel_html_log_missing_folder";
    std::filesystem::remove_all(folder);
    auto path = folder / "log.html";
    HtmlLogOutput output(path.string(), "Quorvel", "0.1.0");
    output.Log(LogEntry("kept", "", LogSeverity::Error));
    EXPECT_THROW(output.Flush(), std::runtime_error);
    std::filesystem::create_directories(folder);
    output.Flush();
    EXPECT_NE(ReadFile(path).find("kept<br />"), std::string::npos);
    std::filesystem::remove_all(folder);
}

TEST(HtmlLogOutput, RowColoursFollowSeverity) {
    EXPECT_STREQ(HtmlLogOutput::GetBackgroundColor(LogSeverity::Debug), "#d5f5e3");
    EXPECT_STREQ(HtmlLogOutput::GetBackgroundColor(LogSeverity::Info), "#d4e6f1");
    EXPECT_STREQ(HtmlLogOutput::GetBackgroundColor(LogSeverity::Warning), "#fcf3cf");
    EXPECT_STREQ(HtmlLogOutput::GetBackgroundColor(LogSeverity::Fatal), "#fadbd8");
    EXPECT_STREQ(HtmlLogOutput::GetBackgroundColor(static_cast<LogSeverity>(7)), "#ffffff");
}

}  // namespace
