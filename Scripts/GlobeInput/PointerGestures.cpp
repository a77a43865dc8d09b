#include "GlobeInput/PointerGestures.h"

#include <glm/geometric.hpp>

namespace Quorvel::GlobeInput {

PointerGestures::PointerGestures(std::shared_ptr<const Engine::Input> input,
                                 std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop)
    : _input(std::move(input)), _loop(std::move(loop)) {
    _loop->Subscribe(*this);
}

PointerGestures::~PointerGestures() { _loop->Detach(*this); }

void PointerGestures::OnUpdate(float) {
    UpdatePan();
    UpdateScale();
}

void PointerGestures::UpdatePan() {
    const int touches = _input->TouchCount();
    bool held = false;
    glm::vec2 focus(0.0f);
    if (touches == 1) {
        const auto& touch = _input->GetTouch(0);
        held = touch.Phase != Engine::TouchPhase::Ended;
        focus = touch.Position;
    } else if (touches == 0) {
        held = _input->GetMouseButton(0);
        focus = _input->MousePosition();
    }
    if (!held) {
        if (_pan == GestureState::Began || _pan == GestureState::Executing) {
            _pan = GestureState::Ended;
            PanUpdated.Raise(_pan, glm::vec2(0.0f));
        }
        _pan = GestureState::Possible;
        _panPressed = false;
        return;
    }
    if (!_panPressed) {
        _panPressed = true;
        _panStart = _panLast = focus;
        return;
    }
    if (_pan == GestureState::Possible) {
        if (glm::length(focus - _panStart) >= PanThresholdPixels) {
            _pan = GestureState::Began;
            PanUpdated.Raise(_pan, glm::vec2(0.0f));
            _pan = GestureState::Executing;
            PanUpdated.Raise(_pan, focus - _panLast);
            _panLast = focus;
        }
        return;
    }
    if (focus != _panLast) {
        PanUpdated.Raise(GestureState::Executing, focus - _panLast);
        _panLast = focus;
    }
}

void PointerGestures::UpdateScale() {
    if (_input->TouchCount() >= 2) {
        const float distance = glm::length(_input->GetTouch(0).Position - _input->GetTouch(1).Position);
        _scale = _scale == GestureState::Possible ? GestureState::Began : GestureState::Executing;
        ScaleUpdated.Raise(_scale, distance);
    } else if (_scale != GestureState::Possible) {
        ScaleUpdated.Raise(GestureState::Ended, 0.0f);
        _scale = GestureState::Possible;
    }
}

}  // namespace Quorvel::GlobeInput
