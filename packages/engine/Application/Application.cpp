/*
 * Keeps the application's state flags and turns platform reports into events, raised only on a
 * real change and after the flag is stored, so a handler reads the new state.
 */
#include "engine/Application/Application.h"

#include <stdexcept>

namespace Quorvel::Engine {

Application::Application(std::shared_ptr<FrameLoop> frames, ApplicationInfo info)
    : frames_(std::move(frames)), info_(std::move(info)) {
    if (!frames_) {
        throw std::invalid_argument("Application needs a frame loop");
    }
    // Hands over the default of -1, so the loop and TargetFrameRate() agree from the start.
    frames_->SetTargetFrameRate(targetFrameRate_);
}

void Application::SetFocused(bool focused) {
    if (focused_ != focused) {
        focused_ = focused;
        FocusChanged.Raise(focused);
    }
}

void Application::SetPaused(bool paused) {
    if (paused_ != paused) {
        paused_ = paused;
        PauseChanged.Raise(paused);
    }
}

void Application::Quit() {
    if (!quitRequested_) {
        // Set before raising, so a handler that calls Quit() again does not raise Quitting twice.
        quitRequested_ = true;
        Quitting.Raise();
    }
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate_ = framesPerSecond;
    frames_->SetTargetFrameRate(framesPerSecond);
}

bool Application::OpenURL(const std::string& url) {
    // Recorded whether or not an opener is installed or succeeds.
    openedUrls_.push_back(url);
    return opener_ && opener_(url);
}

}  // namespace Quorvel::Engine
