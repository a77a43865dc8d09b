/*
 * Maps three application events to saves and a pause signal; focus arrives inverted, so hasFocus
 * false is raised as true, while the suspend flag passes unchanged.
 */
#include "Game/Pause/SystemPauseTracker.h"

namespace Quorvel::Game::Pause {

SystemPauseTracker::SystemPauseTracker(Engine::Application& application) {
    focus_ = application.FocusChanged.Subscribe([this](bool hasFocus) { OnFocusChanged(hasFocus); });
    pause_ = application.PauseChanged.Subscribe([this](bool paused) { OnPauseChanged(paused); });
    quit_ = application.Quitting.Subscribe([this] { Save(); });
}

void SystemPauseTracker::Save() {
    // Until Init supplies a request there is nothing to notify, yet the pause events are still
    // raised.
    if (request_) {
        request_->Notify();
    }
}

void SystemPauseTracker::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) {
        Save();
    }
    onSystemPause_.Raise(!hasFocus);
}

void SystemPauseTracker::OnPauseChanged(bool paused) {
    if (paused) {
        Save();
    }
    onSystemPause_.Raise(paused);
}

}  // namespace Quorvel::Game::Pause
