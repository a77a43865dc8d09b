#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Frame/FrameLoop.h"
#include "reactive/Event.h"

namespace Quorvel::Engine {

// Who the running application is: names used in file names and links.
struct ApplicationInfo {
    std::string ProductName = "Quorvel";
    // Reverse-domain identifier of the build.
    std::string Identifier = "games.quorvel.quorvel";
    // The running platform as the engine names it.
    std::string Platform = "LinuxPlayer";
};

// The application as the engine sees it: focus, system pause and quit events, the target
// frame rate, the screen's refresh rate and the URL opener. The platform back end (or a
// test) reports focus, pause and display changes through the setters. Main thread only.
class Application {
public:
    // True when the platform took the address.
    using UrlOpener = std::function<bool(const std::string& url)>;

    explicit Application(std::shared_ptr<FrameLoop> frames, ApplicationInfo info = {});
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    const ApplicationInfo& Info() const { return info_; }

    bool IsFocused() const { return focused_; }
    // Raises FocusChanged when the focus changes.
    void SetFocused(bool focused);
    bool IsPaused() const { return paused_; }
    // The system pausing (true) or resuming (false) the application; raises PauseChanged.
    void SetPaused(bool paused);
    // Asks the application to end: raises Quitting once; the main loop then stops.
    void Quit();
    bool IsQuitRequested() const { return quitRequested_; }

    Quor::Reactive::Event<bool> FocusChanged;
    Quor::Reactive::Event<bool> PauseChanged;
    Quor::Reactive::Event<> Quitting;

    // Whether a player sits at a window (the desktop back end says so); headless, nobody reads
    // a popup or answers it.
    bool HasPlayer() const { return hasPlayer_; }
    void SetHasPlayer(bool hasPlayer) { hasPlayer_ = hasPlayer; }

    // Frames per second the frame loop aims at; -1 is the platform default (no limit).
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond);

    // Refresh rate of the screen's current resolution, in hertz (60 headless by default).
    int ScreenRefreshRate() const { return refreshRate_; }
    void SetScreenRefreshRate(int hertz) { refreshRate_ = hertz; }

    // Opens the address in the platform's browser; false when it could not (headless there is
    // none: the address is only recorded in OpenedUrls). The desktop back end installs its opener.
    bool OpenURL(const std::string& url);
    void SetUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

private:
    std::shared_ptr<FrameLoop> frames_;
    ApplicationInfo info_;
    bool focused_ = true;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool hasPlayer_ = false;
    int targetFrameRate_ = -1;
    int refreshRate_ = 60;
    UrlOpener opener_;
    std::vector<std::string> openedUrls_;
};

}  // namespace Quorvel::Engine
