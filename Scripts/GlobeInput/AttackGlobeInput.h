#pragma once

#include "GlobeInput/ContextualGlobeInput.h"
#include "GlobeInput/Gestures/AttackConfirmGestureRecognizer.h"
#include "GlobeInput/IGlobeInputData.h"

namespace Quorvel::GlobeInput {

// The press-and-hold on a target: a confirmed hold passes or fails like a tap; the press
// that begins it runs the start action on an object the predicate accepts (over the UI
// too), and a hold given up runs the interrupt action.
class AttackGlobeInput final
    : public ContextualGlobeInput<AttackInputData, Gestures::AttackConfirmGestureRecognizer> {
public:
    using ContextualGlobeInput::ContextualGlobeInput;

    void ExpectInput(AttackInputData data, PassCallback onPassed, FailCallback onFailed) override;

protected:
    void OnGestureStateUpdated(Gestures::AttackConfirmGestureRecognizer& recognizer) override;
};

}  // namespace Quorvel::GlobeInput
