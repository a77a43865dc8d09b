/*
 * Checks the options container against a real preferences store: defaults while nothing is stored,
 * the key each option is saved under, and how stored integers become booleans. Tests change the
 * store or the screen size behind the container's back, so they also show that values are looked
 * up at each call and not kept from construction.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PersistentData/PreferencesOptionsContainer.h"
#include "engine/Storage/PreferencesStore.h"

namespace {

using Quorvel::Engine::PreferencesStore;
using Quorvel::Game::PersistentData::PreferencesOptionsContainer;

class OptionsTest : public testing::Test {
protected:
    std::shared_ptr<PreferencesStore> preferences = std::make_shared<PreferencesStore>();
    int screenWidth = 1920;
    // Declared after the members it uses, since members are initialized in declaration order. The
    // width lambda reads screenWidth when called, so a test can resize the screen later.
    PreferencesOptionsContainer options{preferences, [this] { return screenWidth; }, [] { return 1080; }};
};

TEST_F(OptionsTest, FirstStartGivesTheDefaults) {
    EXPECT_EQ(options.MusicVolume(), 0.5f);
    EXPECT_EQ(options.MasterVolume(), 0.5f);
    EXPECT_EQ(options.ZoomLevel(), 1.0f);
    EXPECT_TRUE(options.AnalyticsActive());
    EXPECT_EQ(options.VSync(), 1);
    EXPECT_EQ(options.Hotkeys(), "");
    EXPECT_EQ(options.ScreenHeight(), 1080);
    EXPECT_TRUE(options.FinishedSettingResolution());
    EXPECT_EQ(options.ScreenWidth(), 1920);
    screenWidth = 1280;
    EXPECT_EQ(options.ScreenWidth(), 1280) << "follows the screen until a width is stored";
    options.SetScreenWidth(800);
    // The stored 800 now wins over the screen.
    screenWidth = 640;
    EXPECT_EQ(options.ScreenWidth(), 800);
}

TEST_F(OptionsTest, BooleansAreTrueOnlyForAStoredOne) {
    // Any integer but 1 reads as false, so 2 and -1 do not count as true.
    preferences->SetInt("ANALYTICS", 2);
    EXPECT_FALSE(options.AnalyticsActive());
    preferences->SetInt("RESOLUTION_SET", -1);
    EXPECT_FALSE(options.FinishedSettingResolution());

    options.SetAnalyticsActive(false);
    EXPECT_FALSE(options.AnalyticsActive());
    // The fallback 7 is neither 0 nor 1, so getting 0 proves the key was written.
    EXPECT_EQ(preferences->GetInt("ANALYTICS", 7), 0);
    options.SetFinishedSettingResolution(true);
    EXPECT_EQ(preferences->GetInt("RESOLUTION_SET", 7), 1);
}

TEST_F(OptionsTest, SettersStoreUnderTheirKeys) {
    options.SetMusicVolume(0.25f);
    options.SetMasterVolume(0.75f);
    options.SetZoomLevel(2.5f);
    options.SetVSync(0);
    options.SetHotkeys("Attack A\nPause Space");
    options.SetScreenHeight(720);
    EXPECT_EQ(preferences->GetFloat("MUSIC_VOLUME", 0), 0.25f);
    EXPECT_EQ(preferences->GetFloat("MASTER_VOLUME", 0), 0.75f);
    EXPECT_EQ(preferences->GetFloat("ZOOM", 0), 2.5f);
    // The fallback differs from the stored 0, so a missing key would be noticed.
    EXPECT_EQ(preferences->GetInt("VSYNC", 1), 0);
    EXPECT_EQ(preferences->GetString("HOTKEYS", ""), "Attack A\nPause Space");
    EXPECT_EQ(options.ScreenHeight(), 720);
}

}  // namespace
