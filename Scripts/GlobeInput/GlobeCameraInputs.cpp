#include "GlobeInput/GlobeCameraInputs.h"

#include <cmath>

namespace Quorvel::GlobeInput {

void GestureRotationInput::Resume() {
    if (_subscription.IsActive()) {
        return;
    }
    _subscription = _gestures->PanUpdated.Subscribe([this](GestureState state, glm::vec2 movement) {
        if (state == GestureState::Executing) {
            _stream.OnNext(movement);
        }
    });
}

void GestureZoomInput::Resume() {
    if (_subscription.IsActive()) {
        return;
    }
    _subscription = _gestures->ScaleUpdated.Subscribe([this](GestureState state, float distance) {
        if (state == GestureState::Began) {
            _touchesDistance = distance;
        } else if (state == GestureState::Executing) {
            _stream.OnNext(distance - _touchesDistance);
            _touchesDistance = distance;
        }
    });
}

StandaloneZoomInput::StandaloneZoomInput(std::shared_ptr<const Engine::Input> input,
                                         std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop)
    : _input(std::move(input)), _loop(std::move(loop)) {
    _loop->Subscribe(*this);
}

void StandaloneZoomInput::OnUpdate(float) {
    const float value = _input->GetAxis(MOUSE_SCROLL_WHEEL);
    if (std::abs(value) > SCROLL_THRESHOLD) {
        _stream.OnNext(value);
    }
}

MergedZoomInput::MergedZoomInput(std::shared_ptr<IObservableInput<float>> pinch, std::shared_ptr<IObservableInput<float>> wheel)
    : _pinch(std::move(pinch)), _wheel(std::move(wheel)) {
    _fromPinch = _pinch->Observable().Subscribe([this](const float& v) { _stream.OnNext(v); });
    _fromWheel = _wheel->Observable().Subscribe([this](const float& v) { _stream.OnNext(v); });
}

}  // namespace Quorvel::GlobeInput
