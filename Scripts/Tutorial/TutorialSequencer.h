#pragma once

#include <memory>

#include "PersistentData/TutorialStepId.h"
#include "Tutorial/TutorialSequenceRepository.h"
#include "UiSystem/IWindowVisibilityManager.h"

namespace Quorvel::Tutorial {

// Opens the "Tutorial" window with the pages of a sequence.
class TutorialSequencer {
public:
    static constexpr const char* TUTORIAL_WINDOW = "Tutorial";

    TutorialSequencer(std::shared_ptr<const TutorialSequenceRepository> sequenceRepository,
                      std::shared_ptr<UiSystem::IWindowVisibilityManager> uiVisibilityManager);

    // Logs an error and opens nothing when no sequence starts with `firstStep`; without a
    // window manager (no interface) it logs a warning instead of opening the window.
    void ShowSequence(TutorialStepId firstStep);

private:
    std::shared_ptr<const TutorialSequenceRepository> sequenceRepository_;
    std::shared_ptr<UiSystem::IWindowVisibilityManager> uiVisibilityManager_;
};

}  // namespace Quorvel::Tutorial
