#pragma once

#include <vector>

#include "Tutorial/TutorialStep.h"

namespace Quorvel::Tutorial {

// The authored pages, indexed by page number.
class TutorialStepsRepository {
public:
    explicit TutorialStepsRepository(std::vector<TutorialStep> steps) : steps_(std::move(steps)) {}

    // Null, with an error on the engine console, for an id outside the authored pages.
    const TutorialStep* GetStep(TutorialStepId id) const;

private:
    std::vector<TutorialStep> steps_;
};

}  // namespace Quorvel::Tutorial
