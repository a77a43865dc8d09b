/*
 * Resolves a first page to its full list of pages and passes that list to the window manager
 * inside a window properties object. Both ways out without a window only log and return, so the
 * caller gets no result to check.
 */
#include "Tutorial/TutorialSequencer.h"

#include <fmt/format.h>

#include "PersistentData/TutorialStepId.h"
#include "Tutorial/TutorialWindowProperties.h"
#include "logging/QuorLog.h"

namespace Quorvel::Tutorial {

TutorialSequencer::TutorialSequencer(std::shared_ptr<const TutorialSequenceRepository> sequenceRepository,
                                     std::shared_ptr<UiSystem::IWindowVisibilityManager> uiVisibilityManager)
    : sequenceRepository_(std::move(sequenceRepository)),
      uiVisibilityManager_(std::move(uiVisibilityManager)) {}

void TutorialSequencer::ShowSequence(TutorialStepId firstStep) {
    auto steps = sequenceRepository_->GetSequenceByFirstElement(firstStep);
    // Checked before the window manager, so a missing sequence is reported as an error even when
    // there is no interface.
    if (steps.empty()) {
        Utilities::Logging::QuorLog::Error(
            fmt::format("Sequence with first element:{0} not found!",
                        Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(firstStep)));
        return;
    }
    if (!uiVisibilityManager_) {
        Utilities::Logging::QuorLog::Warning(
            "No window can show the tutorial sequence " +
            Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(firstStep));
        return;
    }
    // The list is this function's own copy, so it can be moved into the properties without
    // touching the repository.
    uiVisibilityManager_->OpenWindow(TUTORIAL_WINDOW,
                                     std::make_shared<TutorialWindowProperties>(std::move(steps)));
}

}  // namespace Quorvel::Tutorial
