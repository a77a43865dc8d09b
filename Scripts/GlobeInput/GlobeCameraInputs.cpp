#include "GlobeInput/GlobeCameraInputs.h"

#include <cmath>

namespace Quorvel::GlobeInput {

void GestureRotationInput::Resume() {
    if (subscription_.IsActive()) {
        return;
    }
    subscription_ = gestures_->PanUpdated.Subscribe([this](GestureState state, glm::vec2 movement) {
        if (state == GestureState::Executing) {
            stream_.OnNext(movement);
        }
    });
}

void GestureZoomInput::Resume() {
    if (subscription_.IsActive()) {
        return;
    }
    subscription_ = gestures_->ScaleUpdated.Subscribe([this](GestureState state, float distance) {
        if (state == GestureState::Began) {
            touchesDistance_ = distance;
        } else if (state == GestureState::Executing) {
            stream_.OnNext(distance - touchesDistance_);
            touchesDistance_ = distance;
        }
    });
}

StandaloneZoomInput::StandaloneZoomInput(std::shared_ptr<const Engine::Input> input,
                                         std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop)
    : input_(std::move(input)), loop_(std::move(loop)) {
    loop_->Subscribe(*this);
}

void StandaloneZoomInput::OnUpdate(float) {
    const float value = input_->GetAxis(MOUSE_SCROLL_WHEEL);
    if (std::abs(value) > SCROLL_THRESHOLD) {
        stream_.OnNext(value);
    }
}

MergedZoomInput::MergedZoomInput(std::shared_ptr<IObservableInput<float>> pinch,
                                 std::shared_ptr<IObservableInput<float>> wheel)
    : pinch_(std::move(pinch)), wheel_(std::move(wheel)) {
    fromPinch_ = pinch_->Observable().Subscribe([this](const float& v) { stream_.OnNext(v); });
    fromWheel_ = wheel_->Observable().Subscribe([this](const float& v) { stream_.OnNext(v); });
}

}  // namespace Quorvel::GlobeInput
