/*
 * Lets a caller mark a single tutorial page as passed, without showing anything.
 */
#pragma once

#include "PersistentData/TutorialStepId.h"

namespace Quorvel::Tutorial {

class ITutorialProgress {
public:
    virtual ~ITutorialProgress() = default;
    virtual void PassTutorialStep(TutorialStepId tutorialStepId) = 0;
};

}  // namespace Quorvel::Tutorial
