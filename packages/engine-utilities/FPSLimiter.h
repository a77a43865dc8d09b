#pragma once

#include "engine/Application/Application.h"

namespace Quorvel::Utilities {

// The frame-rate limits of the menus and of a match.
class FPSLimiter {
public:
    static constexpr int MENU_FPS_LIMIT = 60;

    // The screen's refresh rate, but never below 60.
    static void LimitToRefreshRate(Engine::Application& application) {
        const int rate = application.ScreenRefreshRate();
        application.SetTargetFrameRate(rate <= MENU_FPS_LIMIT ? MENU_FPS_LIMIT : rate);
    }
    static void LimitTo(Engine::Application& application, int limit) {
        application.SetTargetFrameRate(limit);
    }
    // The platform default.
    static void Unlimited(Engine::Application& application) { application.SetTargetFrameRate(-1); }
};

}  // namespace Quorvel::Utilities
