#pragma once

#include "GlobeInput/Gestures/GestureRecognizer.h"

namespace Quorvel::GlobeInput::Gestures {

// The press-and-hold that confirms a target: a press held MinimumSeconds without wandering
// DistanceThreshold from where it landed, or a short press followed, once MinimumSeconds
// have passed since it began, by a second press and release within DistanceThreshold of
// it. Distances are measured from the focus of the press that began the gesture; times are
// seconds of the dispatcher's clock.
class AttackConfirmGestureRecognizer final : public GestureRecognizer {
public:
    float MinimumSeconds = 0.0f;
    float DistanceThreshold = 0.0f;

protected:
    void TouchesBegan(std::span<const GestureTouch> touches) override;
    void TouchesMoved() override;
    void TouchesEnded() override;
    void StateChanged() override;

private:
    bool MinimumTimePassed() const { return Now() - startTime_ >= static_cast<double>(MinimumSeconds); }

    double startTime_ = 0.0;
    // While true the next press begins a new gesture. True from the start: no gesture is
    // in progress before the first press.
    bool firstTouch_ = true;
};

}  // namespace Quorvel::GlobeInput::Gestures
