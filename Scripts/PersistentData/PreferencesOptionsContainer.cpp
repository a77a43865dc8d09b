/*
 * Reads and writes each option straight through the preferences store, with no cached copy.
 * Setters pass their values on unchecked; the range tests for volumes and screen sizes run at each
 * read, in two file-local helpers that log and substitute but do not write back. A bad entry
 * therefore stays stored, and is logged again on each read, until a setter replaces it.
 */
#include "PersistentData/PreferencesOptionsContainer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "logging/QuorLog.h"

namespace Quorvel::Game::PersistentData {

using Utilities::Logging::QuorLog;

namespace {

// A stored volume outside 0..1 (a hand-edited file) is logged and taken to the nearest end;
// one that is not a number at all, the default.
float Volume(const Engine::IPreferencesStore& preferences, const char* key) {
    const float stored = preferences.GetFloat(key, 0.5f);
    // NaN fails both comparisons, so it falls through to the substitution below.
    if (stored >= 0.0f && stored <= 1.0f) {
        return stored;
    }
    // 1.7 becomes 1.0 and -0.2 becomes 0.0. An infinity gives 0.5, not the nearest end. NaN has to
    // be caught before std::clamp, which would hand it back unchanged.
    const float bounded = std::isfinite(stored) ? std::clamp(stored, 0.0f, 1.0f) : 0.5f;
    QuorLog::Error(fmt::format("The option {} is {}, outside 0..1; using {}", key, stored, bounded));
    return bounded;
}

// A stored screen size that no screen has is logged and replaced by the current one.
int Dimension(const Engine::IPreferencesStore& preferences, const char* key, int current) {
    // The current size is also the default for a missing entry, so it goes through the same test
    // as a stored one.
    const int stored = preferences.GetInt(key, current);
    if (stored > 0 && stored <= PreferencesOptionsContainer::MAX_SCREEN_DIMENSION) {
        return stored;
    }
    QuorLog::Error(fmt::format("The option {} is {}, which no screen has; using {}", key, stored, current));
    return current;
}

}  // namespace

// The store must not be null: the accessors dereference it without a test.
PreferencesOptionsContainer::PreferencesOptionsContainer(
    std::shared_ptr<Engine::IPreferencesStore> preferences, ScreenDimension screenWidth,
    ScreenDimension screenHeight)
    : preferences_(std::move(preferences)),
      screenWidth_(std::move(screenWidth)),
      screenHeight_(std::move(screenHeight)) {}

float PreferencesOptionsContainer::MusicVolume() const {
    return Volume(*preferences_, MUSIC_KEY);
}
void PreferencesOptionsContainer::SetMusicVolume(float value) {
    preferences_->SetFloat(MUSIC_KEY, value);
}

float PreferencesOptionsContainer::MasterVolume() const {
    return Volume(*preferences_, MASTER_KEY);
}
void PreferencesOptionsContainer::SetMasterVolume(float value) {
    preferences_->SetFloat(MASTER_KEY, value);
}

float PreferencesOptionsContainer::ZoomLevel() const {
    // Unlike the volumes, the zoom is returned as stored, with no range test.
    return preferences_->GetFloat(ZOOM_KEY, 1.0f);
}
void PreferencesOptionsContainer::SetZoomLevel(float value) {
    preferences_->SetFloat(ZOOM_KEY, value);
}

bool PreferencesOptionsContainer::AnalyticsActive() const {
    // With a default of 1, analytics count as active until false is stored.
    return preferences_->GetInt(ANALYTICS_KEY, 1) == 1;
}
void PreferencesOptionsContainer::SetAnalyticsActive(bool value) {
    preferences_->SetInt(ANALYTICS_KEY, value ? 1 : 0);
}

int PreferencesOptionsContainer::VSync() const {
    return preferences_->GetInt(VSYNC_KEY, 1);
}
void PreferencesOptionsContainer::SetVSync(int value) {
    preferences_->SetInt(VSYNC_KEY, value);
}

std::string PreferencesOptionsContainer::Hotkeys() const {
    return preferences_->GetString(HOTKEYS_KEY, "");
}
void PreferencesOptionsContainer::SetHotkeys(const std::string& value) {
    preferences_->SetString(HOTKEYS_KEY, value);
}

int PreferencesOptionsContainer::ScreenWidth() const {
    // The callback runs on each read, even when a usable width is stored, so it must hold a
    // callable: an empty std::function throws std::bad_function_call.
    return Dimension(*preferences_, SCREEN_WIDTH_KEY, screenWidth_());
}
void PreferencesOptionsContainer::SetScreenWidth(int value) {
    preferences_->SetInt(SCREEN_WIDTH_KEY, value);
}

int PreferencesOptionsContainer::ScreenHeight() const {
    return Dimension(*preferences_, SCREEN_HEIGHT_KEY, screenHeight_());
}
void PreferencesOptionsContainer::SetScreenHeight(int value) {
    preferences_->SetInt(SCREEN_HEIGHT_KEY, value);
}

bool PreferencesOptionsContainer::FinishedSettingResolution() const {
    // A missing entry reads as finished; only a stored integer other than 1 gives false.
    return preferences_->GetInt(RESOLUTION_SET_KEY, 1) == 1;
}
void PreferencesOptionsContainer::SetFinishedSettingResolution(bool value) {
    preferences_->SetInt(RESOLUTION_SET_KEY, value ? 1 : 0);
}

}  // namespace Quorvel::Game::PersistentData
