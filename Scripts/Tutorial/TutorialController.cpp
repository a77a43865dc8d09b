#include "Tutorial/TutorialController.h"

#include <algorithm>

namespace Quorvel::Tutorial {

TutorialController::TutorialController(std::shared_ptr<ProgressAccess> progressAccess,
                                       std::shared_ptr<TutorialSequencer> tutorialSequencer)
    : _progressAccess(std::move(progressAccess)), _tutorialSequencer(std::move(tutorialSequencer)) {}

void TutorialController::TriggerTutorialSequence(TutorialStepId firstElement) {
    const auto passed = _progressAccess->Read().PassedSteps;
    if (std::find(passed.begin(), passed.end(), firstElement) != passed.end()) {
        return;
    }
    PassTutorialStep(firstElement);
    _tutorialSequencer->ShowSequence(firstElement);
}

void TutorialController::PassTutorialStep(TutorialStepId tutorialStepId) {
    TutorialProgress progress = _progressAccess->Read();
    progress.PassedSteps.push_back(tutorialStepId);
    _progressAccess->Write(progress);
}

}  // namespace Quorvel::Tutorial
