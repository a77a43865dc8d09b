#pragma once

#include <vector>

#include "PersistentData/TutorialStepId.h"
#include "UiSystem/IWindowProperties.h"

namespace Quorvel::Tutorial {

// What the "Tutorial" window shows: the pages of one sequence, as a popup shown at once over
// the current window (these values stand over the window's authored ones).
class TutorialWindowProperties final : public UiSystem::WindowProperties {
public:
    TutorialWindowProperties() : TutorialWindowProperties(std::vector<TutorialStepId>{}) {}
    explicit TutorialWindowProperties(std::vector<TutorialStepId> stepsSequence)
        : WindowProperties(UiSystem::WindowShowBehaviour::ForceForeground, false, true),
          stepsSequence_(std::move(stepsSequence)) {
        SetIsPopup(true);
    }
    const std::vector<TutorialStepId>& StepsSequence() const { return stepsSequence_; }

private:
    std::vector<TutorialStepId> stepsSequence_;
};

}  // namespace Quorvel::Tutorial
