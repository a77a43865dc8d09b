/*
 * Waits for a click or touch once the window's enter transition has finished, then leads on. The
 * transition handler sets playing_ and joins the update loop; OnUpdate polls the input and calls
 * Continue, which leaves the loop and opens the next window or closes this one. Once introPlayed_
 * is set, entering again starts nothing.
 */
#include "UiImplementation/IntroWindow.h"

#include <nlohmann/json.hpp>

namespace Quorvel::UiImplementation {

IntroWindow::~IntroWindow() {
    if (loopManager_) {
        loopManager_->Detach(*this);
    }
}

void IntroWindow::AddListeners() {
    UiSystem::WindowControllerBase::AddListeners();
    entered_ = NotifyEnterTransitionFinished().Subscribe([this](UiSystem::IUiController&) {
        if (loopManager_ && !introPlayed_) {
            playing_ = true;
            loopManager_->Subscribe(*this);
        }
    });
}

void IntroWindow::RemoveListeners() {
    entered_.Dispose();
    UiSystem::WindowControllerBase::RemoveListeners();
}

void IntroWindow::OnUpdate(float) {
    if (!input_ || !playing_) {
        return;
    }
    const bool released = input_->GetMouseButtonUp(0);
    // The count is tested first, so touch 0 is read only when there is one.
    const bool touchEnded =
        input_->TouchCount() > 0 && input_->GetTouch(0).Phase == Engine::TouchPhase::Ended;
    if (released || touchEnded) {
        Continue();
    }
}

void IntroWindow::Continue() {
    if (!playing_) {
        return;
    }
    // Cleared before anything else, so a further Continue, say from the button and the polled
    // click together, returns early.
    playing_ = false;
    if (loopManager_) {
        loopManager_->Unsubscribe(*this);
    }
    if (nextWindow_.empty()) {
        Close();
    } else {
        GoToWindow(nextWindow_);
    }
    introPlayed_ = true;
}

bool IntroWindow::Invoke(const std::string& operation, const nlohmann::json& argument) {
    if (operation == "Continue") {
        Continue();
        return true;
    }
    return InvokeWindowOperation(*this, operation, argument);
}

bool PlaceholderWindow::Invoke(const std::string& operation, const nlohmann::json& argument) {
    return InvokeWindowOperation(*this, operation, argument);
}

}  // namespace Quorvel::UiImplementation
