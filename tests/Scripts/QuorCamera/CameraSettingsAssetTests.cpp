/*
 * Checks how camera settings are read from a JSON file and what happens when parts of it are
 * unusable. A helper writes given text into a temporary assets folder, loads it and keeps both the
 * result and the logged errors. The cases start from a complete document, spoil one thing, and
 * expect one error plus the default for the spoiled value alone. Broken documents fall back as a
 * whole, and the shipped asset has to load without errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "CapturingLog.h"
#include "QuorCamera/CameraSettingsAsset.h"
#include "TemporaryFolder.h"
#include "TestAssets.h"

namespace {

using namespace Quorvel;
using QuorCamera::CameraSettings;
using QuorCamera::CameraSettingsAsset;
using QuorCamera::GameCameraController;
using ::testing::HasSubstr;
using Utilities::Logging::LogSeverity;

// A complete asset whose every value differs from its default, so a value that fell back
// shows against its neighbours that did not.
nlohmann::json Authored() {
    // The values also have to be valid, or a case would log more than the one error it expects.
    // When changing a default, keep it different from its value here; for example the distance is
    // 14 here against a default of 16.5.
    return {
        {"desktop",
         {{"rotationSensitivity", 0.2}, {"zoomSensitivity", 0.05}, {"rotationDrag", 0.1}, {"zoomDrag", 0.3}}},
        {"mobile",
         {{"rotationSensitivity", 0.3},
          {"zoomSensitivity", 0.004},
          {"rotationDrag", 0.25},
          {"zoomDrag", 0.35}}},
        {"gameCamera",
         {{"maxPitchAngle", 70}, {"minHeight", 2}, {"maxHeight", 30}, {"quickRotateTime", 0.25}}},
        {"menuCameraDistance", 14},
    };
}

// The asset read from a temporary assets folder holding `text` (none: no file), with the
// errors it logged.
struct Reading {
    // The members are constructed before this body runs, so the log is already capturing when Load
    // is called.
    explicit Reading(const std::optional<std::string>& text) {
        if (text) {
            // An output stream does not create folders, so the parent has to exist first.
            std::filesystem::create_directories(folder / "Camera");
            // The stream is a temporary that closes at the end of the statement, which puts the
            // text on disk before Load opens the file.
            std::ofstream(folder / CameraSettingsAsset::File) << *text;
        }
        asset = CameraSettingsAsset::Load(folder.Path());
        errors = log.Messages(LogSeverity::Error);
    }
    Testing::TemporaryFolder folder;
    Testing::CapturingLog log;
    CameraSettingsAsset asset;
    std::vector<std::string> errors;
};

TEST(CameraSettingsAsset, TheShippedAssetReadsWithoutErrorsAndHoldsTheValuesInUse) {
    Testing::CapturingLog log;
    const auto asset = CameraSettingsAsset::Load(Testing::AssetsFolder());
    // A missing value would be logged, so an empty list shows that the values below come from the
    // file and not from the fallback.
    EXPECT_THAT(log.Messages(LogSeverity::Error), ::testing::IsEmpty());
    // The menu's camera stands at this distance; a match binds the mobile settings.
    EXPECT_FLOAT_EQ(asset.MenuCameraDistance, 16.5f);
    EXPECT_EQ(asset.Mobile, CameraSettings{});
    // Desktop has defaults of its own, whereas the mobile settings match a plainly constructed
    // CameraSettings.
    EXPECT_EQ(asset.Desktop, CameraSettingsAsset::DesktopDefaults);
    EXPECT_EQ(asset.GameCamera, GameCameraController::Limits{});
}

TEST(CameraSettingsAsset, EveryUnusableValueIsLoggedWithItsFileAndFallsBackAlone) {
    // A default-constructed asset holds the fallback values, so the checks follow a changed
    // default. The numbers inside the expected messages are literal and have to be updated by
    // hand.
    const CameraSettingsAsset defaults;
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> edit;
        const char* error;
        std::function<void(const CameraSettingsAsset&)> check;  // the value fell back, its neighbours did not
    };
    const Case cases[] = {
        {"a value of another kind", [](auto& j) { j["mobile"]["zoomDrag"] = "fast"; },
         "mobile.zoomDrag is not a number; using 0.2",
         [&](const auto& a) {
             EXPECT_FLOAT_EQ(a.Mobile.ZoomDrag, defaults.Mobile.ZoomDrag);
             // The neighbour keeps its authored 0.25, which shows that the fallback did not spread
             // over the whole mobile group.
             EXPECT_FLOAT_EQ(a.Mobile.RotationDrag, 0.25f);
         }},
        {"a drag of 0 (a spin that never ends)", [](auto& j) { j["desktop"]["rotationDrag"] = 0; },
         "desktop.rotationDrag is 0, not above 0 and at most 1; using 0.15",
         [&](const auto& a) {
             // The lower bound is exclusive and the upper one inclusive: 0 is refused, while 1
             // would be accepted.
             EXPECT_FLOAT_EQ(a.Desktop.RotationDrag, defaults.Desktop.RotationDrag);
             EXPECT_FLOAT_EQ(a.Desktop.ZoomDrag, 0.3f);
         }},
        {"a negative sensitivity", [](auto& j) { j["mobile"]["rotationSensitivity"] = -0.1; },
         "mobile.rotationSensitivity is -0.1, not above 0 and at most 10; using 0.1",
         [&](const auto& a) {
             EXPECT_FLOAT_EQ(a.Mobile.RotationSensitivity, defaults.Mobile.RotationSensitivity);
         }},
        {"a pitch limit over the pole", [](auto& j) { j["gameCamera"]["maxPitchAngle"] = 95; },
         "gameCamera.maxPitchAngle is 95, not above 0 and at most 89; using 80",
         [&](const auto& a) {
             // An excessive angle is not clamped: 95 gives the default 80, not the limit 89.
             EXPECT_FLOAT_EQ(a.GameCamera.MaxPitchAngle, defaults.GameCamera.MaxPitchAngle);
             EXPECT_FLOAT_EQ(a.GameCamera.QuickRotateTime, 0.25f);
         }},
        {"a number too large for a float", [](auto& j) { j["menuCameraDistance"] = 1e39; },
         "menuCameraDistance is 1e+39, not above 0 and at most 100; using 16.5",
         [&](const auto& a) { EXPECT_FLOAT_EQ(a.MenuCameraDistance, defaults.MenuCameraDistance); }},
        {"a missing value", [](auto& j) { j.erase("menuCameraDistance"); },
         "menuCameraDistance is missing; using 16.5",
         [&](const auto& a) {
             EXPECT_FLOAT_EQ(a.MenuCameraDistance, defaults.MenuCameraDistance);
             EXPECT_FLOAT_EQ(a.GameCamera.MaxHeight, 30.0f);
         }},
        {"the closest distance beyond the farthest",
         [](auto& j) {
             // Each number passes its own range check, so only the comparison of the two fails.
             j["gameCamera"]["minHeight"] = 40;
             j["gameCamera"]["maxHeight"] = 30;
         },
         "gameCamera.maxHeight (30) is not above minHeight (40); using 3 and 20",
         [&](const auto& a) {
             // Both are replaced together. Keeping the authored 40 beside the default maximum of
             // 20 would still leave the range inverted.
             EXPECT_FLOAT_EQ(a.GameCamera.MinHeight, defaults.GameCamera.MinHeight);
             EXPECT_FLOAT_EQ(a.GameCamera.MaxHeight, defaults.GameCamera.MaxHeight);
         }},
        {"a group that is not an object (its values say nothing more)", [](auto& j) { j["gameCamera"] = 3; },
         "gameCamera is not an object; using the defaults of its values",
         [&](const auto& a) {
             // One error covers all four values of the group; they are not also reported one by
             // one as missing.
             EXPECT_EQ(a.GameCamera, defaults.GameCamera);
             EXPECT_FLOAT_EQ(a.MenuCameraDistance, 14.0f);
         }},
    };
    for (const auto& test : cases) {
        nlohmann::json document = Authored();
        test.edit(document);
        // The edited document is turned back into text, so every case goes through the file and
        // the parser like a real asset.
        Reading reading(document.dump());
        // An assertion that stops the test, because the next check indexes the first error.
        ASSERT_EQ(reading.errors.size(), 1u) << test.what << ": " << ::testing::PrintToString(reading.errors);
        EXPECT_THAT(reading.errors[0], HasSubstr("CameraSettings.json: " + std::string(test.error)))
            << test.what;
        test.check(reading.asset);
    }
}

TEST(CameraSettingsAsset, AnUnusableDocumentIsLoggedOnceAndGivesEveryDefault) {
    const CameraSettingsAsset defaults;
    // The cases fail at successive stages: no file at all, text that breaks off before its closing
    // braces, and valid JSON whose top level is an array.
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {std::nullopt, "CameraSettings.json is missing"},
        {R"({"mobile": {"zoomDrag": 0.3)", "CameraSettings.json is not valid JSON"},
        {"[1, 2]", "CameraSettings.json does not hold a JSON object"},
    };
    for (const auto& [text, error] : cases) {
        // The truncated text contains a readable zoomDrag of 0.3, yet nothing from it is kept.
        Reading reading(text);
        ASSERT_EQ(reading.errors.size(), 1u) << error;
        EXPECT_THAT(reading.errors[0], HasSubstr(error));
        EXPECT_EQ(reading.asset.Mobile, defaults.Mobile);
        EXPECT_EQ(reading.asset.Desktop, defaults.Desktop);
        EXPECT_EQ(reading.asset.GameCamera, defaults.GameCamera);
        EXPECT_FLOAT_EQ(reading.asset.MenuCameraDistance, defaults.MenuCameraDistance);
    }
    // A folder under the name is refused, not read.
    Testing::TemporaryFolder folder;
    // Creates a directory at the exact path of the settings file. The path exists, so the error
    // differs from the one for a missing file.
    std::filesystem::create_directories(folder / CameraSettingsAsset::File);
    Testing::CapturingLog log;
    EXPECT_FLOAT_EQ(CameraSettingsAsset::Load(folder.Path()).MenuCameraDistance, defaults.MenuCameraDistance);
    // ElementsAre with one matcher also requires that there is exactly one error.
    EXPECT_THAT(log.Messages(LogSeverity::Error), ::testing::ElementsAre(HasSubstr("cannot be read")));
}

}  // namespace
