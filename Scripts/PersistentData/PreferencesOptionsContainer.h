#pragma once

#include <functional>
#include <memory>
#include <string>

#include "PersistentData/IOptionsContainer.h"
#include "engine/Storage/IPreferencesStore.h"

namespace Quorvel::Game::PersistentData {

// The options as entries of the engine's preferences store; holds no state of its own. Every
// setter changes the store at once; the store writes its file when asked and at the end. A
// stored volume outside 0..1 or a screen size no screen has is logged and read as the nearest
// sound value; an entry of the wrong kind is the store's default. Main thread only.
class PreferencesOptionsContainer final : public IOptionsContainer {
public:
    static constexpr const char* MUSIC_KEY = "MUSIC_VOLUME";
    static constexpr const char* MASTER_KEY = "MASTER_VOLUME";
    static constexpr const char* ZOOM_KEY = "ZOOM";
    static constexpr const char* ANALYTICS_KEY = "ANALYTICS";
    static constexpr const char* VSYNC_KEY = "VSYNC";
    static constexpr const char* HOTKEYS_KEY = "HOTKEYS";
    static constexpr const char* SCREEN_WIDTH_KEY = "SCREEN_WIDTH";
    static constexpr const char* SCREEN_HEIGHT_KEY = "SCREEN_HEIGHT";
    static constexpr const char* RESOLUTION_SET_KEY = "RESOLUTION_SET";
    // Larger than any display's side in pixels.
    static constexpr int MAX_SCREEN_DIMENSION = 65536;

    // The current screen size in pixels, the default of the stored resolution.
    using ScreenDimension = std::function<int()>;

    PreferencesOptionsContainer(std::shared_ptr<Engine::IPreferencesStore> preferences,
                                ScreenDimension screenWidth, ScreenDimension screenHeight);

    float MusicVolume() const override;
    void SetMusicVolume(float value) override;
    float MasterVolume() const override;
    void SetMasterVolume(float value) override;
    float ZoomLevel() const override;
    void SetZoomLevel(float value) override;
    // True only when the stored integer is exactly 1.
    bool AnalyticsActive() const override;
    void SetAnalyticsActive(bool value) override;
    int VSync() const override;
    void SetVSync(int value) override;
    std::string Hotkeys() const override;
    void SetHotkeys(const std::string& value) override;
    int ScreenWidth() const override;
    void SetScreenWidth(int value) override;
    int ScreenHeight() const override;
    void SetScreenHeight(int value) override;
    // True only when the stored integer is exactly 1.
    bool FinishedSettingResolution() const override;
    void SetFinishedSettingResolution(bool value) override;

private:
    std::shared_ptr<Engine::IPreferencesStore> preferences_;
    ScreenDimension screenWidth_;
    ScreenDimension screenHeight_;
};

}  // namespace Quorvel::Game::PersistentData
