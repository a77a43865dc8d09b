#pragma once

#include <vector>

#include "PersistentData/TutorialStepId.h"
#include "UiSystem/IWindowProperties.h"

namespace Quorvel::Tutorial {

// What the "Tutorial" window shows: the pages of one sequence.
class TutorialWindowProperties final : public UiSystem::IWindowProperties {
public:
    explicit TutorialWindowProperties(std::vector<TutorialStepId> stepsSequence)
        : _stepsSequence(std::move(stepsSequence)) {}
    const std::vector<TutorialStepId>& StepsSequence() const { return _stepsSequence; }

private:
    std::vector<TutorialStepId> _stepsSequence;
};

}  // namespace Quorvel::Tutorial
