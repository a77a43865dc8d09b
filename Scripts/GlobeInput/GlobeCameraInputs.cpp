/*
 * Publishes camera movement and zoom as streams: pan updates pass their movement on, pinch updates
 * become changes of finger distance, and wheel readings are polled on each loop update.
 * MergedZoomInput forwards two zoom streams into its own.
 */
#include "GlobeInput/GlobeCameraInputs.h"

#include <cmath>

namespace Quorvel::GlobeInput {

void GestureRotationInput::OnGestureStateUpdated(Gestures::PanGestureRecognizer& recognizer) {
    if (recognizer.State() == Gestures::GestureState::Executing) {
        stream_.OnNext(recognizer.Movement());
    }
}

void GestureZoomInput::OnGestureStateUpdated(Gestures::ScaleGestureRecognizer& recognizer) {
    if (recognizer.State() == Gestures::GestureState::Began) {
        touchesDistance_ = recognizer.TouchesDistance();
    } else if (recognizer.State() == Gestures::GestureState::Executing) {
        const float distance = recognizer.TouchesDistance();
        // With 100 pixels stored at Began and 130 now, 30 is published; storing 130 makes the next
        // value relative to this update.
        stream_.OnNext(distance - touchesDistance_);
        touchesDistance_ = distance;
    }
}

StandaloneZoomInput::StandaloneZoomInput(std::shared_ptr<const Engine::Input> input,
                                         std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop)
    : input_(std::move(input)), loop_(std::move(loop)) {
    loop_->Subscribe(*this);
}

void StandaloneZoomInput::OnUpdate(float) {
    const float value = input_->GetAxis(MOUSE_SCROLL_WHEEL);
    // Compares the size alone, so scrolling either way passes while a reading of 0.005 is dropped.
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
