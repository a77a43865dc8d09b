/*
 * Steps a press-and-hold through its states: Began on the first press, Executing while it is held
 * or waits for a second press, then Ended or Failed. firstTouch_ tells a new gesture from the
 * second press of a running one, and StateChanged sets it again once the gesture is over.
 */
#include "GlobeInput/Gestures/AttackConfirmGestureRecognizer.h"

namespace Quorvel::GlobeInput::Gestures {

void AttackConfirmGestureRecognizer::TouchesBegan(std::span<const GestureTouch>) {
    if (CurrentTrackedTouches().size() > 1) {
        return;  // more fingers make a pinch, which fails the hold when it begins
    }
    CalculateFocus();
    // With MinimumSeconds at 1, a short press at 0.0 is confirmed by a press at 1.2 close by; one
    // at 0.5 comes too soon and begins a new gesture.
    if (!firstTouch_ && MinimumTimePassed() && DistanceFromStartFocus() <= DistanceThreshold) {
        SetState(GestureState::Executing);  // the confirming second press
        return;
    }
    ResetFocus();
    firstTouch_ = true;
    startTime_ = Now();
    SetState(GestureState::Began);
}

void AttackConfirmGestureRecognizer::TouchesMoved() {
    CalculateFocus();
    SetState(DistanceFromStartFocus() < DistanceThreshold ? GestureState::Executing : GestureState::Failed);
}

void AttackConfirmGestureRecognizer::TouchesEnded() {
    CalculateFocus();
    if (MinimumTimePassed()) {
        SetState(GestureState::Ended);
    } else if (firstTouch_ && DistanceFromStartFocus() < DistanceThreshold) {
        firstTouch_ = false;
        SetState(GestureState::Executing);  // waits for the confirming second press
    } else {
        SetState(GestureState::Failed);
    }
}

void AttackConfirmGestureRecognizer::StateChanged() {
    if (State() == GestureState::Failed || State() == GestureState::Ended) {
        firstTouch_ = true;
    }
}

}  // namespace Quorvel::GlobeInput::Gestures
