/*
 * Moves a CanvasGroup's alpha in a straight line between two end values, driven by an update loop.
 * Construct has to come first, as it sets the loop and both values; Transition then applies the
 * start alpha and subscribes, OnUpdate counts the timer down, and Cancel unsubscribes. The
 * completion callback runs at the start of Transition, before any alpha is set.
 */
#include "UiSystem/Framework/FadeTransition.h"

#include <algorithm>

#include "engine/Scene/GameObject.h"
#include "engine/UI/CanvasGroup.h"

namespace Quorvel::UiSystem {

FadeTransition::~FadeTransition() {
    if (updateManager_) {
        updateManager_->Detach(*this);
    }
}

void FadeTransition::Construct(std::shared_ptr<Quor::QuorTime::Update::ILoopManager> updateManager) {
    updateManager_ = std::move(updateManager);
    startValue_ = fadeOut_ ? 1.0f : 0.0f;
    endValue_ = fadeOut_ ? 0.0f : 1.0f;
    fadeDurationInverted_ = 1.0f / fadeDuration_;
}

void FadeTransition::Transition(Engine::GameObject& target, std::function<void()> callWhenFinished) {
    if (callWhenFinished) {
        callWhenFinished();
    }
    // Looked up once and kept while the group lives, so one instance serves one screen.
    if (canvasGroup_.expired()) {
        auto* group = target.GetComponent<Engine::UI::CanvasGroup>();
        if (!group) {
            group = &target.AddComponent<Engine::UI::CanvasGroup>();
        }
        canvasGroup_ = group->weak_from_this();
    }
    SetAlpha(startValue_);
    timer_ = fadeDuration_;
    running_ = true;
    if (updateManager_) {
        updateManager_->Subscribe(*this);
    }
}

void FadeTransition::Cancel() {
    if (running_ && updateManager_) {
        updateManager_->Unsubscribe(*this);
    }
    running_ = false;
}

// The copy has no loop until its own Construct.
std::shared_ptr<UiTransition> FadeTransition::MakeCopy() const {
    return std::make_shared<FadeTransition>(fadeDuration_, fadeOut_);
}

void FadeTransition::OnUpdate(float deltaTime) {
    if (!running_) {
        return;
    }
    timer_ -= deltaTime;
    if (timer_ > 0.0f) {
        // Fading out over 0.5 s with 0.2 s left gives 0 + 0.4 * (1 - 0) = 0.4.
        SetAlpha(endValue_ +
                 std::clamp(timer_ * fadeDurationInverted_, 0.0f, 1.0f) * (startValue_ - endValue_));
        return;
    }
    SetAlpha(endValue_);
    Cancel();
}

void FadeTransition::SetAlpha(float alpha) const {
    if (auto group = canvasGroup_.lock()) {
        static_cast<Engine::UI::CanvasGroup&>(*group).SetAlpha(alpha);
    }
}

}  // namespace Quorvel::UiSystem
