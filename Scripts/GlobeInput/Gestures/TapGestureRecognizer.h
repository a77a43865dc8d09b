#pragma once

#include "GlobeInput/Gestures/GestureRecognizer.h"

namespace Quorvel::GlobeInput::Gestures {

// One finger pressed and lifted without moving ThresholdUnits away: possible at the press,
// ended at the release. A second finger or a longer way fails it.
class TapGestureRecognizer final : public GestureRecognizer {
public:
    static constexpr float DefaultThresholdUnits = 10.0f;
    float ThresholdUnits = DefaultThresholdUnits;

protected:
    void TouchesBegan(std::span<const GestureTouch>) override {
        if (CurrentTrackedTouches().size() > 1) {
            SetState(GestureState::Failed);
            return;
        }
        CalculateFocus();
        ResetFocus();
        SetState(GestureState::Possible);
    }
    void TouchesMoved() override {
        CalculateFocus();
        if (DistanceFromStartFocus() > ThresholdUnits) {
            SetState(GestureState::Failed);
        }
    }
    void TouchesEnded() override {
        CalculateFocus();
        if (DistanceFromStartFocus() > ThresholdUnits) {
            SetState(GestureState::Failed);
        } else {
            SetState(GestureState::Ended);
        }
    }
};

}  // namespace Quorvel::GlobeInput::Gestures
