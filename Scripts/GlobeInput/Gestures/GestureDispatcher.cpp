#include "GlobeInput/Gestures/GestureDispatcher.h"

#include <algorithm>

namespace Quorvel::GlobeInput::Gestures {

GestureDispatcher::GestureDispatcher(std::shared_ptr<const Engine::Input> input,
                                     std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop)
    : input_(std::move(input)), loop_(std::move(loop)) {
    if (loop_) {
        loop_->Subscribe(*this);
    }
}

GestureDispatcher::~GestureDispatcher() {
    if (loop_) {
        loop_->Detach(*this);
    }
    // Recognizers are shared and may outlive the dispatcher, so their back pointers must not be
    // left dangling.
    for (auto& gesture : gestures_) {
        gesture->dispatcher_ = nullptr;
    }
}

void GestureDispatcher::AddGesture(const std::shared_ptr<GestureRecognizer>& recognizer) {
    if (!recognizer || Contains(*recognizer)) {
        return;
    }
    // A recognizer belongs to one dispatcher at a time, so it leaves the old list before its
    // pointer is overwritten.
    if (recognizer->dispatcher_ && recognizer->dispatcher_ != this) {
        recognizer->dispatcher_->RemoveGesture(*recognizer);
    }
    recognizer->dispatcher_ = this;
    gestures_.push_back(recognizer);
}

void GestureDispatcher::RemoveGesture(GestureRecognizer& recognizer) {
    auto it = std::find_if(gestures_.begin(), gestures_.end(),
                           [&](const auto& g) { return g.get() == &recognizer; });
    if (it != gestures_.end()) {
        // Cleared before the erase, which may release the last reference and destroy the
        // recognizer.
        recognizer.dispatcher_ = nullptr;
        gestures_.erase(it);
    }
}

bool GestureDispatcher::Contains(const GestureRecognizer& recognizer) const {
    return std::any_of(gestures_.begin(), gestures_.end(),
                       [&](const auto& g) { return g.get() == &recognizer; });
}

void GestureDispatcher::OnUpdate(float deltaTime) {
    time_ += deltaTime;
    if (!input_) {
        return;
    }
    began_.clear();
    moved_.clear();
    ended_.clear();
    const int touches = input_->TouchCount();
    for (int i = 0; i < touches; ++i) {
        const auto& touch = input_->GetTouch(i);
        switch (touch.Phase) {
            case Engine::TouchPhase::Began:
                began_.push_back({touch.FingerId, touch.Position});
                break;
            case Engine::TouchPhase::Moved:
                moved_.push_back({touch.FingerId, touch.Position});
                break;
            case Engine::TouchPhase::Ended:
                ended_.push_back({touch.FingerId, touch.Position});
                break;
            case Engine::TouchPhase::Stationary:
                break;
        }
    }
    // The mouse is one more finger while no real finger is down; a press held when the
    // first finger lands is let go there.
    const TouchEvent mouse{MouseTouchId, input_->MousePosition()};
    const bool down = input_->GetMouseButtonDown(0);
    const bool up = input_->GetMouseButtonUp(0);
    const bool held = input_->GetMouseButton(0);
    // The release is handled before the press, so a button let go and pressed again within one
    // frame ends the old press and then begins a new one.
    if (mouseDown_ && (up || touches > 0)) {
        ended_.push_back(mouse);
        mouseDown_ = false;
    } else if (mouseDown_ && input_->MousePositionDelta() != glm::vec2(0.0f)) {
        moved_.push_back(mouse);
    }
    if (touches == 0 && down && !mouseDown_) {
        began_.push_back(mouse);
        mouseDown_ = true;
        // The held state tells the order of the two events: not held means the press came first
        // and is already over, held means the button is down again and the new press goes on.
        if (up && !held) {  // pressed and released within the frame
            ended_.push_back(mouse);
            mouseDown_ = false;
        }
    }
    if (!began_.empty() || !moved_.empty() || !ended_.empty()) {
        ProcessTouches(time_, began_, moved_, ended_);
    }
}

void GestureDispatcher::ProcessTouches(double now, std::span<const TouchEvent> began,
                                       std::span<const TouchEvent> moved, std::span<const TouchEvent> ended) {
    // The clock never runs backwards: at 5.0, a now of 4.0 leaves it at 5.0.
    time_ = std::max(time_, now);
    // A snapshot: handlers may register or remove recognizers.
    const auto gestures = gestures_;
    for (const auto& gesture : gestures) {
        // A recognizer removed by an earlier handler is still in the snapshot, which keeps it
        // alive, but its cleared pointer makes the loop skip it.
        if (gesture->dispatcher_ == this) {
            gesture->HandleTouches(now, began, moved, ended);
        }
    }
}

void GestureDispatcher::Announce(GestureRecognizer& changed, GestureState state, bool began) {
    const auto gestures = gestures_;
    for (const auto& gesture : gestures) {
        if (gesture.get() != &changed && gesture->dispatcher_ == this) {
            gesture->OnOtherStateChanged(changed, state, began);
        }
    }
}

}  // namespace Quorvel::GlobeInput::Gestures
