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

void IntroWindow::OnHide() {
    if (playing_) {
        playing_ = false;
        introPlayed_ = true;
        if (loopManager_) {
            loopManager_->Unsubscribe(*this);
        }
    }
}

void IntroWindow::OnUpdate(float deltaTime) {
    if (!playing_) {
        return;
    }
    played_ += deltaTime;
    const bool released = input_ && input_->GetMouseButtonUp(0);
    const bool touchEnded =
        input_ && input_->TouchCount() > 0 && input_->GetTouch(0).Phase == Engine::TouchPhase::Ended;
    const bool animationOver = animationTime_ > 0.0f && played_ > animationTime_;
    if (released || touchEnded || animationOver) {
        Continue();
    }
}

void IntroWindow::Continue() {
    if (!playing_) {
        return;
    }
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
