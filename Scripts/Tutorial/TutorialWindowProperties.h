#pragma once

#include <vector>

#include "PersistentData/TutorialStepId.h"
#include "UiSystem/IWindowProperties.h"

namespace Quorvel::Tutorial {

// What the "Tutorial" window shows: the pages of one sequence.
class TutorialWindowProperties final : public UiSystem::IWindowProperties {
public:
    explicit TutorialWindowProperties(std::vector<TutorialStepId> stepsSequence)
        : stepsSequence_(std::move(stepsSequence)) {}
    const std::vector<TutorialStepId>& StepsSequence() const { return stepsSequence_; }

private:
    std::vector<TutorialStepId> stepsSequence_;
};

}  // namespace Quorvel::Tutorial
