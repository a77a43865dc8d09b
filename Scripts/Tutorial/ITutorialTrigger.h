#pragma once

#include "PersistentData/TutorialStepId.h"

namespace Quorvel::Tutorial {

// Game code announces a moment a tutorial sequence explains, by the sequence's first page.
class ITutorialTrigger {
public:
    virtual ~ITutorialTrigger() = default;
    virtual void TriggerTutorialSequence(TutorialStepId firstElement) = 0;
};

}  // namespace Quorvel::Tutorial
