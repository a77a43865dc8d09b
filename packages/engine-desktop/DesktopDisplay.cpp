/*
 * Answers questions about the display and applies changes to one SDL window, held as an untyped
 * pointer that may be null. Without a window the queries fall back to display 0 and the engine's
 * screen size, and size or full-screen requests return early. SetFullScreen goes through
 * SetResolution, so the switching of modes is done in one place.
 */
#include "DesktopDisplay.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Render/Screen.h"

namespace Quorvel::Engine::Desktop {

namespace {

SDL_Window* Window(void* window) {
    return static_cast<SDL_Window*>(window);
}

Resolution FromMode(const SDL_DisplayMode& mode) {
    return {mode.w, mode.h, mode.refresh_rate};
}

}  // namespace

// SDL reports failure as a negative index; display 0 then stands in, so callers can pass the
// result straight on.
int DesktopDisplay::DisplayIndex() const {
    const int index = window_ ? SDL_GetWindowDisplayIndex(Window(window_)) : 0;
    return index < 0 ? 0 : index;
}

std::vector<Resolution> DesktopDisplay::Resolutions() const {
    std::vector<Resolution> modes;
    const int display = DisplayIndex();
    // A negative count, SDL's error result, skips the loop and gives an empty list.
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) == 0) {
            modes.push_back(FromMode(mode));
        }
    }
    // SDL lists the largest first (and, within a size, the fastest first).
    std::reverse(modes.begin(), modes.end());
    return modes;
}

Resolution DesktopDisplay::CurrentResolution() const {
    SDL_DisplayMode mode;
    // The window's own display mode counts only in full screen; a windowed game runs in the
    // desktop's mode.
    if (window_ && FullScreen() && SDL_GetWindowDisplayMode(Window(window_), &mode) == 0) {
        return FromMode(mode);
    }
    if (SDL_GetDesktopDisplayMode(DisplayIndex(), &mode) == 0) {
        return FromMode(mode);
    }
    return {RenderingWidth(), RenderingHeight(), 60};
}

int DesktopDisplay::RenderingWidth() const {
    return Screen::Width();
}

int DesktopDisplay::RenderingHeight() const {
    return Screen::Height();
}

bool DesktopDisplay::FullScreen() const {
    // The desktop full-screen flag contains this bit too, so both kinds count as full screen.
    return window_ && (SDL_GetWindowFlags(Window(window_)) & SDL_WINDOW_FULLSCREEN) != 0;
}

void DesktopDisplay::SetFullScreen(bool fullScreen) {
    if (!window_ || fullScreen == FullScreen()) {
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(Window(window_), &width, &height);
    SetResolution(width, height, fullScreen);
}

void DesktopDisplay::SetResolution(int width, int height, bool fullScreen) {
    if (!window_ || width <= 0 || height <= 0) {
        return;
    }
    auto* window = Window(window_);
    if (!fullScreen) {
        if (FullScreen()) {
            SDL_SetWindowFullscreen(window, 0);
        }
        // The size is in pixels; SDL sizes a window in points (fewer on a high-density screen).
        int points = 0, pointsHigh = 0, pixels = 0, pixelsHigh = 0;
        SDL_GetWindowSize(window, &points, &pointsHigh);
        SDL_GL_GetDrawableSize(window, &pixels, &pixelsHigh);
        // Guards the divisions below; with a zero measure the requested size is used unscaled.
        if (pixels > 0 && pixelsHigh > 0 && points > 0 && pointsHigh > 0) {
            // With 1280 points showing 2560 pixels, a request for 1920 gives 1920 * 1280 / 2560 =
            // 960 points. Multiplying first keeps the integer division from losing the ratio.
            width = std::max(1, width * points / pixels);
            height = std::max(1, height * pointsHigh / pixelsHigh);
        }
        SDL_SetWindowSize(window, width, height);
        return;
    }
    // Full screen in the display mode nearest to the size asked for.
    SDL_DisplayMode wanted{};
    // Format and refresh rate stay zero, which lets SDL take the desktop's.
    wanted.w = width;
    wanted.h = height;
    SDL_DisplayMode closest;
    // Null when no mode is large enough; the window then goes full screen with the mode it already
    // had.
    if (SDL_GetClosestDisplayMode(DisplayIndex(), &wanted, &closest)) {
        SDL_SetWindowDisplayMode(window, &closest);
        SDL_SetWindowSize(window, closest.w, closest.h);
    }
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN);
}

void DesktopDisplay::SetVSyncCount(int count) {
    // Stored before the window check, so VSyncCount reports the request even after Detach.
    vSyncCount_ = std::max(count, 0);
    if (!window_) {
        return;
    }
    // Adaptive sync first; plain sync where that is not offered.
    if (vSyncCount_ > 0 && SDL_GL_SetSwapInterval(-1) == 0) {
        return;
    }
    SDL_GL_SetSwapInterval(vSyncCount_ > 0 ? 1 : 0);
}

void DesktopDisplay::SetQualityLevel(int level) {
    // With three levels the range is 0 to 2, so a request for 5 applies and stores 2.
    quality_ = std::clamp(level, 0, QUALITY_LEVELS - 1);
    ApplyQualityLevel(quality_);
}

}  // namespace Quorvel::Engine::Desktop
