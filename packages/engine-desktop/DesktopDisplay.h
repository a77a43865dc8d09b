#pragma once

#include "engine/Render/Display.h"

namespace Quorvel::Engine::Desktop {

// The screen services of the game's SDL window: the modes of the display it is on, its size and
// full-screen state (full screen takes the display mode of the window's size), the swap interval
// of its OpenGL context and the quality level. A new size shows in RenderingWidth/Height once
// SDL reports the window resized. Once the window is gone (Detach) requests do nothing.
class DesktopDisplay final : public IDisplay {
public:
    static constexpr int QUALITY_LEVELS = 3;

    explicit DesktopDisplay(void* sdlWindow) : window_(sdlWindow) {}
    void Detach() { window_ = nullptr; }

    std::vector<Resolution> Resolutions() const override;
    Resolution CurrentResolution() const override;
    int RenderingWidth() const override;
    int RenderingHeight() const override;
    bool FullScreen() const override;
    void SetFullScreen(bool fullScreen) override;
    void SetResolution(int width, int height, bool fullScreen) override;
    int VSyncCount() const override { return vSyncCount_; }
    void SetVSyncCount(int count) override;
    int QualityLevel() const override { return quality_; }
    void SetQualityLevel(int level) override;
    int QualityLevelCount() const override { return QUALITY_LEVELS; }

private:
    int DisplayIndex() const;

    void* window_;
    int vSyncCount_ = 1;
    int quality_ = QUALITY_LEVELS - 1;
};

}  // namespace Quorvel::Engine::Desktop
