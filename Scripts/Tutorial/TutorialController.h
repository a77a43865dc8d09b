#pragma once

#include <functional>
#include <memory>

#include "PersistentData/TutorialProgress.h"
#include "Tutorial/ITutorialProgress.h"
#include "Tutorial/ITutorialTrigger.h"
#include "Tutorial/TutorialSequencer.h"
#include "persistent-data/IPersistentDataAccess.h"

namespace Quorvel::Tutorial {

// Shows each tutorial sequence once: the first page of a shown sequence is recorded in
// the "TutorialProgress" container, and a sequence whose first page is recorded is not
// shown again. A run with no player at a window (headless) shows none and records none, so
// its game is never paused by a popup that nobody can close and the player still meets every
// sequence in the window.
class TutorialController final : public ITutorialTrigger, public ITutorialProgress {
public:
    using ProgressAccess = Quorvel::PersistentData::IPersistentDataAccess<TutorialProgress>;

    // `hasPlayer` says whether a player sits at a window now (unset: always).
    TutorialController(std::shared_ptr<ProgressAccess> progressAccess,
                       std::shared_ptr<TutorialSequencer> tutorialSequencer,
                       std::function<bool()> hasPlayer = nullptr);

    void TriggerTutorialSequence(TutorialStepId firstElement) override;
    // Appends the page to the passed list (no duplicate check) and saves later.
    void PassTutorialStep(TutorialStepId tutorialStepId) override;

private:
    std::shared_ptr<ProgressAccess> progressAccess_;
    std::shared_ptr<TutorialSequencer> tutorialSequencer_;
    std::function<bool()> hasPlayer_;
};

}  // namespace Quorvel::Tutorial
