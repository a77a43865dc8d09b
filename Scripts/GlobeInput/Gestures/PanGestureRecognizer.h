#pragma once

#include "GlobeInput/Gestures/GestureRecognizer.h"

namespace Quorvel::GlobeInput::Gestures {

// A drag: it begins once the focus of the pressed fingers has moved ThresholdUnits from
// where they landed, then each move is an executing update whose FocusDelta is the way
// since the previous one (the first one measured from the press). Lifting every finger
// ends it, or fails it when it never began.
class PanGestureRecognizer final : public GestureRecognizer {
public:
    static constexpr float DefaultThresholdUnits = 10.0f;
    float ThresholdUnits = DefaultThresholdUnits;

protected:
    void TouchesBegan(std::span<const GestureTouch>) override {
        // A finger more or less moves the focus; measure from where it now stands.
        CalculateFocus();
        if (State() == GestureState::Possible) {
            ResetFocus();
        }
    }
    void TouchesMoved() override {
        CalculateFocus();
        if (refocus_) {  // a finger lifted: this move starts from the fingers left
            refocus_ = false;
            return;
        }
        if (State() == GestureState::Possible) {
            if (DistanceFromStartFocus() < ThresholdUnits) {
                return;
            }
            const glm::vec2 sinceStart = Focus() - StartFocus();
            if (!SetState(GestureState::Began) || State() != GestureState::Began) {
                return;
            }
            firstDelta_ = sinceStart;
            useFirstDelta_ = true;
        }
        SetState(GestureState::Executing);
        useFirstDelta_ = false;
    }
    void TouchesEnded() override {
        const bool last = CurrentTrackedTouches().size() <= 1;
        if (!last) {
            refocus_ = true;
            return;
        }
        SetState(State() == GestureState::Possible ? GestureState::Failed : GestureState::Ended);
    }

public:
    // The movement the current executing update reports.
    glm::vec2 Movement() const { return useFirstDelta_ ? firstDelta_ : FocusDelta(); }

private:
    glm::vec2 firstDelta_{0.0f};
    bool useFirstDelta_ = false;
    bool refocus_ = false;
};

}  // namespace Quorvel::GlobeInput::Gestures
