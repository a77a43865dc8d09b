/*
 * Checks how screen shake presets are read from authored JSON: the shipped asset, single bad
 * values, a missing document and an unknown name. A bad value is expected to cost one logged error
 * and its own default, while its neighbours keep what was authored. The last test feeds the parsed
 * settings and preset into a running shake camera and compares its motion with a camera built in
 * code. The helpers build one valid document in memory, which the tests then edit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "CameraRig.h"
#include "CapturingLog.h"
#include "Screenshakes/ScreenshakePresets.h"
#include "TestAssets.h"

namespace {

using namespace Quorvel;
using QuorCamera::AuthoredValues;
using Screenshakes::ScreenshakeCamera;
using Screenshakes::ScreenshakePreset;
using Screenshakes::ScreenshakePresets;
using ::testing::HasSubstr;
using Utilities::Logging::LogSeverity;

// Serves only as the label in front of the logged errors; documents given this source are built in
// memory, not read from disk.
const char* const Source = "Camera/Screenshakes.json";

// Only the intensity varies. The distance curve ends at 0.5 where the default curve ends at 0, so
// a check at time 1 shows which of the two is in use.
nlohmann::json Preset(double intensity) {
    return {{"intensity", intensity},         {"roughness", 6},    {"time", 2},
            {"shakeCurve", {{0, 1}, {1, 1}}}, {"maxDistance", 90}, {"distanceCurve", {{0, 1}, {1, 0.5}}}};
}

// A document without errors. The JSON library turns a braced list into an object when its items
// are all pairs that start with a string, and into an array otherwise, which is why the curves
// stay lists of keys.
nlohmann::json Authored() {
    return {
        {"settings", {{"maxIntensity", 2}, {"maxRoughness", 20}, {"positionMultiplier", {0.2, 0.3, 0.4}}}},
        {"presets", {{"Impact", Preset(0.7)}, {"Launch", Preset(0.1)}}}};
}

// Curves are compared by sampling both ends and one point between them, so a difference elsewhere
// on a curve would go unnoticed.
void ExpectPreset(const ScreenshakePreset& actual, const ScreenshakePreset& expected) {
    EXPECT_FLOAT_EQ(actual.Intensity(), expected.Intensity());
    EXPECT_FLOAT_EQ(actual.Roughness(), expected.Roughness());
    EXPECT_FLOAT_EQ(actual.Time(), expected.Time());
    EXPECT_FLOAT_EQ(actual.MaxDistance(), expected.MaxDistance());
    for (const float t : {0.0f, 0.3f, 1.0f}) {
        EXPECT_FLOAT_EQ(actual.ShakeCurve().Evaluate(t), expected.ShakeCurve().Evaluate(t));
        EXPECT_FLOAT_EQ(actual.DistanceCurve().Evaluate(t), expected.DistanceCurve().Evaluate(t));
    }
}

TEST(ScreenshakePresets, TheShippedAssetReadsWithoutErrorsAndNamesItsPresets) {
    Testing::CapturingLog log;
    const auto presets = ScreenshakePresets::Load(Testing::AssetsFolder());
    EXPECT_THAT(log.Messages(LogSeverity::Error), ::testing::IsEmpty());
    // The shipped settings must equal the built-in defaults, so a missing document gives the same
    // camera settings as the shipped one.
    EXPECT_EQ(presets.Settings(), ScreenshakeCamera::Settings{});
    EXPECT_THAT(presets.Names(),
                ::testing::UnorderedElementsAre("Launch", "Interception", "Impact", "HeavyImpact"));
    // A bigger event shakes harder, longer and further round the globe.
    EXPECT_LT(presets.Get("Launch")->Intensity(), presets.Get("Impact")->Intensity());
    EXPECT_LT(presets.Get("Impact")->Intensity(), presets.Get("HeavyImpact")->Intensity());
    EXPECT_LT(presets.Get("Impact")->Time(), presets.Get("HeavyImpact")->Time());
    EXPECT_LT(presets.Get("Impact")->MaxDistance(), presets.Get("HeavyImpact")->MaxDistance());
    // Checked again because a lookup by an unknown name also logs an error; the calls to Get above
    // must have added none.
    EXPECT_THAT(log.Messages(LogSeverity::Error), ::testing::IsEmpty());
}

// Each case spoils one value of a valid document, names the exact error text after the source
// label, and checks the fallback. Most cases also read an untouched neighbour, to show that the
// fallback does not spread.
TEST(ScreenshakePresets, EveryUnusableValueIsLoggedWithItsFileAndFallsBackAlone) {
    // The check functions in the table capture these two by reference, so both must be declared
    // before it and outlive it.
    const ScreenshakeCamera::Settings settings;
    const ScreenshakePreset preset = ScreenshakePreset::Default();
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> edit;
        const char* error;
        std::function<void(const ScreenshakePresets&)> check;
    };
    const Case cases[] = {
        {"a negative intensity limit", [](auto& j) { j["settings"]["maxIntensity"] = -1; },
         "settings.maxIntensity is -1, not from 0 to 10; using 1",
         [&](const auto& p) {
             EXPECT_FLOAT_EQ(p.Settings().MaxIntensity, settings.MaxIntensity);
             EXPECT_FLOAT_EQ(p.Settings().MaxRoughness, 20.0f);
         }},
        {"a multiplier that is not three numbers",
         [](auto& j) {
             j["settings"]["positionMultiplier"] = {0.1, "x", 0};
         },
         "settings.positionMultiplier is not three numbers; using [0.1, 0.1, 0]",
         [&](const auto& p) { EXPECT_EQ(p.Settings().PositionMultiplier, settings.PositionMultiplier); }},
        {"a multiplier out of range",
         [](auto& j) {
             // One component out of range discards the whole multiplier: all three numbers come
             // from the default, not just the last.
             j["settings"]["positionMultiplier"] = {0.1, 0.1, -3};
         },
         "settings.positionMultiplier has -3, not from 0 to 10; using [0.1, 0.1, 0]",
         [&](const auto& p) { EXPECT_EQ(p.Settings().PositionMultiplier, settings.PositionMultiplier); }},
        {"a time of 0 (the timer is divided by it)", [](auto& j) { j["presets"]["Impact"]["time"] = 0; },
         "presets.Impact.time is 0, not above 0 and at most 60; using 0.8",
         [&](const auto& p) {
             // Zero is refused because the timer is divided by the time. The intensity of 0.7 on
             // the next line shows that the rest of the preset survives.
             EXPECT_FLOAT_EQ(p.Get("Impact")->Time(), preset.Time());
             EXPECT_FLOAT_EQ(p.Get("Impact")->Intensity(), 0.7f);
         }},
        {"an intensity of another kind", [](auto& j) { j["presets"]["Launch"]["intensity"] = "strong"; },
         "presets.Launch.intensity is not a number; using 0.5",
         [&](const auto& p) {
             EXPECT_FLOAT_EQ(p.Get("Launch")->Intensity(), preset.Intensity());
             EXPECT_FLOAT_EQ(p.Get("Launch")->Roughness(), 6.0f);
         }},
        {"a curve going back in time",
         [](auto& j) {
             j["presets"]["Impact"]["shakeCurve"] = {{1, 1}, {0, 0}};
         },
         "presets.Impact.shakeCurve needs finite times in ascending order and values from 0 to 1; using [[0, "
         "1], [1, 0]]",
         [&](const auto& p) {
             // The fallback falls from 1 to 0 and so gives 0.5 halfway, where the authored shake
             // curve would give 1. The distance curve must still end at its authored 0.5.
             EXPECT_FLOAT_EQ(p.Get("Impact")->ShakeCurve().Evaluate(0.5f), 0.5f);
             EXPECT_FLOAT_EQ(p.Get("Impact")->DistanceCurve().Evaluate(1.0f), 0.5f);
         }},
        {"an empty curve", [](auto& j) { j["presets"]["Impact"]["distanceCurve"] = nlohmann::json::array(); },
         "presets.Impact.distanceCurve is not a list of [time, value] keys; using [[0, 1], [1, 0]]",
         [&](const auto& p) { EXPECT_FLOAT_EQ(p.Get("Impact")->DistanceCurve().Evaluate(1.0f), 0.0f); }},
        {"a preset that is not an object", [](auto& j) { j["presets"]["Impact"] = "big"; },
         "presets.Impact is not an object; using the defaults of its values",
         [&](const auto& p) {
             // The preset stays available under its name with every value at its default, and that
             // takes one error, not one for each value.
             ExpectPreset(*p.Get("Impact"), preset);
             EXPECT_FLOAT_EQ(p.Get("Launch")->Intensity(), 0.1f);
         }},
    };
    for (const auto& test : cases) {
        // A fresh document for each case, since the edits change it in place and would otherwise
        // pile up.
        nlohmann::json document = Authored();
        test.edit(document);
        Testing::CapturingLog log;
        const auto presets = ScreenshakePresets::FromAuthoredValues(AuthoredValues(document, Source));
        const auto errors = log.Messages(LogSeverity::Error);
        // Must stop the test here, because the next line indexes the first error. A count of two
        // would mean that one bad value was reported twice.
        ASSERT_EQ(errors.size(), 1u) << test.what << ": " << ::testing::PrintToString(errors);
        EXPECT_THAT(errors[0], HasSubstr(std::string(Source) + ": " + test.error)) << test.what;
        test.check(presets);
    }
}

TEST(ScreenshakePresets, AMissingDocumentOrPresetIsLoggedAndGivesTheDefaults) {
    Testing::CapturingLog log;
    const auto missing = ScreenshakePresets::Load("/nonexistent/assets");
    EXPECT_EQ(missing.Settings(), ScreenshakeCamera::Settings{});
    // The missing document still yields a usable object: default settings and no names, with one
    // error in the log.
    EXPECT_TRUE(missing.Names().empty());
    EXPECT_THAT(log.Messages(LogSeverity::Error),
                ::testing::ElementsAre(HasSubstr("Screenshakes.json is missing")));

    // Drops the error about the missing file, so the list checked at the end holds just the one
    // from the failed lookup.
    log.Clear();
    const auto presets = ScreenshakePresets::FromAuthoredValues(AuthoredValues(Authored(), Source));
    // An unknown name gives a preset that can be dereferenced, not null, so a caller that
    // misspells a name still gets a shake.
    ExpectPreset(*presets.Get("Nuke"), ScreenshakePreset::Default());
    EXPECT_THAT(
        log.Messages(LogSeverity::Error),
        ::testing::ElementsAre(HasSubstr("Camera/Screenshakes.json has no screen shake preset \"Nuke\"")));
}

TEST(ScreenshakePresets, TheAuthoredIntensityLimitHoldsOverAStrongerPreset) {
    // Authored: at most 0.25, while one preset alone asks for 5. A camera built in code that
    // asks for 0.25 with the same noise must move the same.
    nlohmann::json document = Authored();
    document["settings"] = {{"maxIntensity", 0.25}, {"maxRoughness", 20}, {"positionMultiplier", {1, 1, 1}}};
    document["presets"]["Impact"] = Preset(5);
    const auto presets = ScreenshakePresets::FromAuthoredValues(AuthoredValues(document, Source));
    auto reference = std::make_shared<ScreenshakePreset>(*presets.Get("Impact"));
    // Takes over every parsed value except the intensity, which becomes the authored limit. Any
    // difference in motion must then come from the clamping.
    reference = std::make_shared<ScreenshakePreset>(0.25f, reference->Roughness(), reference->Time(),
                                                    reference->ShakeCurve(), reference->MaxDistance(),
                                                    reference->DistanceCurve());

    CameraRig authoredRig;
    CameraRig referenceRig;
    ScreenshakeCamera authored(authoredRig.data, authoredRig.late, presets.Settings(), 0.3f);
    // The limit of 10 lies far above the 0.25 asked for, so this camera is never clamped. The last
    // argument must match the other camera's, or the two would sample different noise.
    ScreenshakeCamera unclamped(referenceRig.data, referenceRig.late, {10.0f, 20.0f, glm::vec3(1.0f)}, 0.3f);
    authored.Shake(presets.Get("Impact"), glm::vec3(0, 0, -5));
    // Two shakes of 5 add up to 10 and are cut to 0.25. Their roughness must not add up, or this
    // camera would move unlike the reference with its single shake.
    authored.Shake(presets.Get("Impact"), glm::vec3(0, 0, -5));
    unclamped.Shake(reference, glm::vec3(0, 0, -5));
    for (int frame = 0; frame < 10; ++frame) {
        authoredRig.Step();
        referenceRig.Step();
        const glm::vec3 offset = authoredRig.data->CameraShake().LocalPosition();
        EXPECT_NEAR(glm::length(offset - referenceRig.data->CameraShake().LocalPosition()), 0.0f, 1e-6f)
            << frame;
        // Without this the comparison above would also pass if neither camera moved at all.
        EXPECT_GT(glm::length(offset), 0.0f);
    }
}

}  // namespace
