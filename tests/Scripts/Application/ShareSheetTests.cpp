/*
 * Checks that sharing a file either opens its folder with xdg-open or, when neither display
 * variable is set, only logs where the file is. The launcher and the environment lookup are passed
 * in as lambdas, so the test starts no process and chooses what the environment holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/FolderRevealShareSheet.h"
#include "CapturingLog.h"

namespace {

using Quorvel::Application::FolderRevealShareSheet;

TEST(FolderRevealShareSheet, OpensTheLogsFolderOnADesktopAndOnlyLogsWithoutOne) {
    struct Case {
        const char* display;
        const char* wayland;
        bool opened;
    };
    for (const Case c :
         {Case{":0", nullptr, true}, Case{nullptr, "wayland-0", true}, Case{nullptr, nullptr, false}}) {
        std::vector<std::vector<std::string>> launched;
        FolderRevealShareSheet sheet(
            [&](const std::vector<std::string>& argv) { return launched.push_back(argv), true; },
            [&](const char* name) -> std::optional<std::string> {
                // Every name except DISPLAY gets the Wayland value.
                const char* value = std::string(name) == "DISPLAY" ? c.display : c.wayland;
                return value ? std::optional<std::string>(value) : std::nullopt;
            });
        Quorvel::Testing::CapturingLog log;
        sheet.ShareFile("/data/quorvel/log 2026.html", "log 2026");
        if (c.opened) {
            EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", "/data/quorvel"}}));
        } else {
            // Without a display nothing may be launched, so the log line has to carry the full
            // path.
            EXPECT_TRUE(launched.empty());
            EXPECT_TRUE(log.Contains("Log log 2026 is in /data/quorvel/log 2026.html"));
        }
    }
}

}  // namespace
