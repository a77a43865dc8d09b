/*
 * Polls the engine input once per update and turns it into two independent gesture streams, a pan
 * and a scale. Each stream is a small state machine kept between frames, so a listener sees Began,
 * then Executing updates, then Ended. With two fingers down the pan counts as released, so the
 * scale takes over without both running.
 */
#include "GlobeInput/PointerGestures.h"

#include <glm/geometric.hpp>

namespace Quorvel::GlobeInput {

PointerGestures::PointerGestures(std::shared_ptr<const Engine::Input> input,
                                 std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop)
    : input_(std::move(input)), loop_(std::move(loop)) {
    loop_->Subscribe(*this);
}

// The loop was given a reference to this object, so it must be detached before the members go.
PointerGestures::~PointerGestures() {
    loop_->Detach(*this);
}

void PointerGestures::OnUpdate(float) {
    UpdatePan();
    UpdateScale();
}

void PointerGestures::UpdatePan() {
    const int touches = input_->TouchCount();
    bool held = false;
    glm::vec2 focus(0.0f);
    if (touches == 1) {
        const auto& touch = input_->GetTouch(0);
        held = touch.Phase != Engine::TouchPhase::Ended;
        focus = touch.Position;
    } else if (touches == 0) {
        held = input_->GetMouseButton(0);
        focus = input_->MousePosition();
    }
    // Two or more touches also land here; when one finger lifts, the pan restarts from the
    // remaining finger instead of jumping.
    if (!held) {
        if (pan_ == GestureState::Began || pan_ == GestureState::Executing) {
            pan_ = GestureState::Ended;
            PanUpdated.Raise(pan_, glm::vec2(0.0f));
        }
        pan_ = GestureState::Possible;
        panPressed_ = false;
        return;
    }
    if (!panPressed_) {
        panPressed_ = true;
        panStart_ = panLast_ = focus;
        return;
    }
    if (pan_ == GestureState::Possible) {
        // panLast_ stays at the press point while waiting, so no movement is lost: a press at x
        // 100 that reads 103, then 105, raises nothing, then Began with zero and Executing with 5.
        if (glm::length(focus - panStart_) >= PanThresholdPixels) {
            pan_ = GestureState::Began;
            PanUpdated.Raise(pan_, glm::vec2(0.0f));
            pan_ = GestureState::Executing;
            PanUpdated.Raise(pan_, focus - panLast_);
            panLast_ = focus;
        }
        return;
    }
    if (focus != panLast_) {
        PanUpdated.Raise(GestureState::Executing, focus - panLast_);
        panLast_ = focus;
    }
}

void PointerGestures::UpdateScale() {
    if (input_->TouchCount() >= 2) {
        const float distance = glm::length(input_->GetTouch(0).Position - input_->GetTouch(1).Position);
        scale_ = scale_ == GestureState::Possible ? GestureState::Began : GestureState::Executing;
        ScaleUpdated.Raise(scale_, distance);
    } else if (scale_ != GestureState::Possible) {
        ScaleUpdated.Raise(GestureState::Ended, 0.0f);
        scale_ = GestureState::Possible;
    }
}

}  // namespace Quorvel::GlobeInput
