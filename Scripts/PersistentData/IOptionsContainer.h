/*
 * Declares each option as a getter and setter pair without any storage, leaving it to the
 * implementation where the entries live.
 */
#pragma once

#include <string>

namespace Quorvel::Game::PersistentData {

// The player's options. Getters read the stored entry at each call; setters store at once.
class IOptionsContainer {
public:
    virtual ~IOptionsContainer() = default;

    virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float value) = 0;
    virtual float MasterVolume() const = 0;
    virtual void SetMasterVolume(float value) = 0;
    virtual float ZoomLevel() const = 0;
    virtual void SetZoomLevel(float value) = 0;
    virtual bool AnalyticsActive() const = 0;
    virtual void SetAnalyticsActive(bool value) = 0;
    virtual int VSync() const = 0;
    virtual void SetVSync(int value) = 0;
    virtual std::string Hotkeys() const = 0;
    virtual void SetHotkeys(const std::string& value) = 0;
    // Width and height are stored by separate calls, so between the two a reader can see the new
    // width with the old height.
    virtual int ScreenWidth() const = 0;
    virtual void SetScreenWidth(int value) = 0;
    virtual int ScreenHeight() const = 0;
    virtual void SetScreenHeight(int value) = 0;
    virtual bool FinishedSettingResolution() const = 0;
    virtual void SetFinishedSettingResolution(bool value) = 0;
};

}  // namespace Quorvel::Game::PersistentData
