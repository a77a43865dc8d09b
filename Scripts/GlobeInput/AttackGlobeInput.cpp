/*
 * Arms the recognizer with the hold time and distance of the expectation, then turns its states
 * into callbacks: HandleTap settles a completed hold, Began may run the start action and Failed
 * the interrupt action.
 */
#include "GlobeInput/AttackGlobeInput.h"

namespace Quorvel::GlobeInput {

void AttackGlobeInput::ExpectInput(AttackInputData data, PassCallback onPassed, FailCallback onFailed) {
    // Both values are read first because the base call below moves the data away.
    const float minimum = data.AttackMinimumSeconds();
    const float threshold = data.AttackDistanceThreshold();
    ContextualGlobeInput::ExpectInput(std::move(data), std::move(onPassed), std::move(onFailed));
    Recognizer().MinimumSeconds = minimum;
    Recognizer().DistanceThreshold = threshold;
}

void AttackGlobeInput::OnGestureStateUpdated(Gestures::AttackConfirmGestureRecognizer& recognizer) {
    if (!CurrentModule()) {
        return;
    }
    const auto state = recognizer.State();
    HandleTap(recognizer);
    // The handling above may have dropped or replaced the expectation: read the data now.
    if (state == Gestures::GestureState::Began && InputData.StartAction()) {
        if (auto hit = RaycastAt(recognizer.Focus())) {
            const auto& valid = InputData.ValidationPredicate();
            if (!valid || valid(*hit->Object)) {
                // Called through a copy, since the action may replace the expectation and with it
                // the stored function.
                auto start = InputData.StartAction();
                start(*hit);
            }
        }
    }
    if (state == Gestures::GestureState::Failed) {
        if (auto interrupt = InputData.InterruptAction()) {
            interrupt();
        }
    }
}

}  // namespace Quorvel::GlobeInput
