#pragma once

#include <vector>

namespace Quorvel::Engine {

// A display mode or a window size: width and height in pixels and the refresh rate in hertz.
struct Resolution {
    int Width = 0;
    int Height = 0;
    int RefreshRate = 0;

    bool operator==(const Resolution&) const = default;
};

// The platform's screen services: the display's modes, the size and full-screen state of the
// game's window, vertical sync and the quality level. Main thread only.
class IDisplay {
public:
    virtual ~IDisplay() = default;

    // The display's modes, smallest first; a size offered at several refresh rates is listed once
    // per rate, the rates of one size side by side.
    virtual std::vector<Resolution> Resolutions() const = 0;
    // The mode the display is in: the window's mode in full screen, the desktop's otherwise.
    virtual Resolution CurrentResolution() const = 0;
    // The size the game draws at now.
    virtual int RenderingWidth() const = 0;
    virtual int RenderingHeight() const = 0;

    virtual bool FullScreen() const = 0;
    virtual void SetFullScreen(bool fullScreen) = 0;
    // Asks for that window size (in full screen, the display mode of that size). The platform
    // may refuse or adjust it, and reports the size in effect once it has been applied, which on
    // a desktop is a later frame.
    virtual void SetResolution(int width, int height, bool fullScreen) = 0;

    // Vertical blanks per shown frame; 0 is off.
    virtual int VSyncCount() const = 0;
    virtual void SetVSyncCount(int count) = 0;

    // The quality level, 0 .. QualityLevelCount() - 1; a level outside is taken to the nearest.
    virtual int QualityLevel() const = 0;
    virtual void SetQualityLevel(int level) = 0;
    virtual int QualityLevelCount() const = 0;
};

// What a quality level changes in what is drawn: the share of their particles that effects
// emit (level 0 a quarter, 1 half, 2 and above all). A display applies its level when it is set.
float ParticleShareOf(int qualityLevel);
void ApplyQualityLevel(int qualityLevel);

// The display of a run without a window: a fixed list of modes, and a window size and
// full-screen state that a request changes at once.
class HeadlessDisplay final : public IDisplay {
public:
    static constexpr int QUALITY_LEVELS = 3;

    // 1280x720, 1600x900 and 1920x1080 at 60 Hz; the window 1280 x 720.
    HeadlessDisplay();
    explicit HeadlessDisplay(std::vector<Resolution> modes, Resolution window);

    std::vector<Resolution> Resolutions() const override { return modes_; }
    Resolution CurrentResolution() const override;
    int RenderingWidth() const override { return window_.Width; }
    int RenderingHeight() const override { return window_.Height; }
    bool FullScreen() const override { return fullScreen_; }
    void SetFullScreen(bool fullScreen) override { fullScreen_ = fullScreen; }
    void SetResolution(int width, int height, bool fullScreen) override;
    int VSyncCount() const override { return vSyncCount_; }
    void SetVSyncCount(int count) override { vSyncCount_ = count < 0 ? 0 : count; }
    int QualityLevel() const override { return quality_; }
    void SetQualityLevel(int level) override;
    int QualityLevelCount() const override { return QUALITY_LEVELS; }

private:
    std::vector<Resolution> modes_;
    Resolution window_;
    bool fullScreen_ = false;
    int vSyncCount_ = 1;
    int quality_ = QUALITY_LEVELS - 1;
};

}  // namespace Quorvel::Engine
