#pragma once

#include <glm/geometric.hpp>

#include "GlobeInput/Gestures/GestureRecognizer.h"

namespace Quorvel::GlobeInput::Gestures {

// A pinch: it begins when a second finger lands, executes while two move and ends when
// fewer than two remain. A single finger that lifts fails it.
class ScaleGestureRecognizer final : public GestureRecognizer {
public:
    // Pixels between the first two tracked fingers; 0 with fewer.
    float TouchesDistance() const {
        const auto& t = CurrentTrackedTouches();
        return t.size() < 2 ? 0.0f : glm::length(t[0].Position - t[1].Position);
    }

protected:
    void TouchesBegan(std::span<const GestureTouch>) override {
        if (State() == GestureState::Possible && CurrentTrackedTouches().size() >= 2) {
            CalculateFocus();
            ResetFocus();
            SetState(GestureState::Began);
        }
    }
    void TouchesMoved() override {
        if (State() == GestureState::Began || State() == GestureState::Executing) {
            CalculateFocus();
            SetState(GestureState::Executing);
        }
    }
    void TouchesEnded() override {
        if (State() == GestureState::Began || State() == GestureState::Executing) {
            SetState(GestureState::Ended);
        } else if (CurrentTrackedTouches().size() <= 1) {
            SetState(GestureState::Failed);
        }
    }
};

}  // namespace Quorvel::GlobeInput::Gestures
