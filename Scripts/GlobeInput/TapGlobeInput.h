#pragma once

#include "GlobeInput/ContextualGlobeInput.h"
#include "GlobeInput/Gestures/TapGestureRecognizer.h"
#include "GlobeInput/IGlobeInputData.h"

namespace Quorvel::GlobeInput {

// Taps on the globe: each tap that began off the UI passes what it hit under the constraint,
// or fails the expectation when it hit nothing.
class TapGlobeInput final
    : public ContextualGlobeInput<PositionConstraintData, Gestures::TapGestureRecognizer> {
public:
    using ContextualGlobeInput::ContextualGlobeInput;

protected:
    void OnGestureStateUpdated(Gestures::TapGestureRecognizer& recognizer) override { HandleTap(recognizer); }
};

}  // namespace Quorvel::GlobeInput
