#include "PersistentData/PreferencesOptionsContainer.h"

namespace Quorvel::Game::PersistentData {

PreferencesOptionsContainer::PreferencesOptionsContainer(
    std::shared_ptr<Engine::IPreferencesStore> preferences, ScreenDimension screenWidth,
    ScreenDimension screenHeight)
    : preferences_(std::move(preferences)),
      screenWidth_(std::move(screenWidth)),
      screenHeight_(std::move(screenHeight)) {}

float PreferencesOptionsContainer::MusicVolume() const {
    return preferences_->GetFloat(MUSIC_KEY, 0.5f);
}
void PreferencesOptionsContainer::SetMusicVolume(float value) {
    preferences_->SetFloat(MUSIC_KEY, value);
}

float PreferencesOptionsContainer::MasterVolume() const {
    return preferences_->GetFloat(MASTER_KEY, 0.5f);
}
void PreferencesOptionsContainer::SetMasterVolume(float value) {
    preferences_->SetFloat(MASTER_KEY, value);
}

float PreferencesOptionsContainer::ZoomLevel() const {
    return preferences_->GetFloat(ZOOM_KEY, 1.0f);
}
void PreferencesOptionsContainer::SetZoomLevel(float value) {
    preferences_->SetFloat(ZOOM_KEY, value);
}

bool PreferencesOptionsContainer::AnalyticsActive() const {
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
    return preferences_->GetInt(SCREEN_WIDTH_KEY, screenWidth_());
}
void PreferencesOptionsContainer::SetScreenWidth(int value) {
    preferences_->SetInt(SCREEN_WIDTH_KEY, value);
}

int PreferencesOptionsContainer::ScreenHeight() const {
    return preferences_->GetInt(SCREEN_HEIGHT_KEY, screenHeight_());
}
void PreferencesOptionsContainer::SetScreenHeight(int value) {
    preferences_->SetInt(SCREEN_HEIGHT_KEY, value);
}

bool PreferencesOptionsContainer::FinishedSettingResolution() const {
    return preferences_->GetInt(RESOLUTION_SET_KEY, 1) == 1;
}
void PreferencesOptionsContainer::SetFinishedSettingResolution(bool value) {
    preferences_->SetInt(RESOLUTION_SET_KEY, value ? 1 : 0);
}

}  // namespace Quorvel::Game::PersistentData
