#include "PersistentData/PreferencesOptionsContainer.h"

namespace Quorvel::Game::PersistentData {

PreferencesOptionsContainer::PreferencesOptionsContainer(std::shared_ptr<Engine::IPreferencesStore> preferences,
                                                         ScreenDimension screenWidth, ScreenDimension screenHeight)
    : _preferences(std::move(preferences)), _screenWidth(std::move(screenWidth)), _screenHeight(std::move(screenHeight)) {}

float PreferencesOptionsContainer::MusicVolume() const { return _preferences->GetFloat(MUSIC_KEY, 0.5f); }
void PreferencesOptionsContainer::SetMusicVolume(float value) { _preferences->SetFloat(MUSIC_KEY, value); }

float PreferencesOptionsContainer::MasterVolume() const { return _preferences->GetFloat(MASTER_KEY, 0.5f); }
void PreferencesOptionsContainer::SetMasterVolume(float value) { _preferences->SetFloat(MASTER_KEY, value); }

float PreferencesOptionsContainer::ZoomLevel() const { return _preferences->GetFloat(ZOOM_KEY, 1.0f); }
void PreferencesOptionsContainer::SetZoomLevel(float value) { _preferences->SetFloat(ZOOM_KEY, value); }

bool PreferencesOptionsContainer::AnalyticsActive() const { return _preferences->GetInt(ANALYTICS_KEY, 1) == 1; }
void PreferencesOptionsContainer::SetAnalyticsActive(bool value) { _preferences->SetInt(ANALYTICS_KEY, value ? 1 : 0); }

int PreferencesOptionsContainer::VSync() const { return _preferences->GetInt(VSYNC_KEY, 1); }
void PreferencesOptionsContainer::SetVSync(int value) { _preferences->SetInt(VSYNC_KEY, value); }

std::string PreferencesOptionsContainer::Hotkeys() const { return _preferences->GetString(HOTKEYS_KEY, ""); }
void PreferencesOptionsContainer::SetHotkeys(const std::string& value) { _preferences->SetString(HOTKEYS_KEY, value); }

int PreferencesOptionsContainer::ScreenWidth() const { return _preferences->GetInt(SCREEN_WIDTH_KEY, _screenWidth()); }
void PreferencesOptionsContainer::SetScreenWidth(int value) { _preferences->SetInt(SCREEN_WIDTH_KEY, value); }

int PreferencesOptionsContainer::ScreenHeight() const {
    return _preferences->GetInt(SCREEN_HEIGHT_KEY, _screenHeight());
}
void PreferencesOptionsContainer::SetScreenHeight(int value) { _preferences->SetInt(SCREEN_HEIGHT_KEY, value); }

bool PreferencesOptionsContainer::FinishedSettingResolution() const {
    return _preferences->GetInt(RESOLUTION_SET_KEY, 1) == 1;
}
void PreferencesOptionsContainer::SetFinishedSettingResolution(bool value) {
    _preferences->SetInt(RESOLUTION_SET_KEY, value ? 1 : 0);
}

}  // namespace Quorvel::Game::PersistentData
