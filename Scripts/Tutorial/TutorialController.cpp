/*
 * Gates each trigger on a present player and on the stored list of passed pages, then records the
 * first page and hands over to the sequencer.
 */
#include "Tutorial/TutorialController.h"

#include <algorithm>

namespace Quorvel::Tutorial {

TutorialController::TutorialController(std::shared_ptr<ProgressAccess> progressAccess,
                                       std::shared_ptr<TutorialSequencer> tutorialSequencer,
                                       std::function<bool()> hasPlayer)
    : progressAccess_(std::move(progressAccess)),
      tutorialSequencer_(std::move(tutorialSequencer)),
      hasPlayer_(std::move(hasPlayer)) {}

void TutorialController::TriggerTutorialSequence(TutorialStepId firstElement) {
    // An unset function counts as a present player.
    if (hasPlayer_ && !hasPlayer_()) {
        return;
    }
    const auto passed = progressAccess_->Read().PassedSteps;
    if (std::find(passed.begin(), passed.end(), firstElement) != passed.end()) {
        return;
    }
    // Recorded before showing, so a sequence the sequencer cannot open also counts as passed.
    PassTutorialStep(firstElement);
    tutorialSequencer_->ShowSequence(firstElement);
}

void TutorialController::PassTutorialStep(TutorialStepId tutorialStepId) {
    // Works on a copy: the whole progress is read, extended and written back.
    TutorialProgress progress = progressAccess_->Read();
    progress.PassedSteps.push_back(tutorialStepId);
    progressAccess_->Write(progress);
}

}  // namespace Quorvel::Tutorial
