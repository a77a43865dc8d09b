#include "Tutorial/TutorialSequencer.h"

#include <fmt/format.h>

#include "PersistentData/TutorialStepId.h"
#include "Tutorial/TutorialWindowProperties.h"
#include "logging/QuorLog.h"

namespace Quorvel::Tutorial {

TutorialSequencer::TutorialSequencer(std::shared_ptr<const TutorialSequenceRepository> sequenceRepository,
                                     std::shared_ptr<UiSystem::IWindowVisibilityManager> uiVisibilityManager)
    : _sequenceRepository(std::move(sequenceRepository)), _uiVisibilityManager(std::move(uiVisibilityManager)) {}

void TutorialSequencer::ShowSequence(TutorialStepId firstStep) {
    auto steps = _sequenceRepository->GetSequenceByFirstElement(firstStep);
    if (steps.empty()) {
        Utilities::Logging::QuorLog::Error(
            fmt::format("Sequence with first element:{0} not found!", Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(firstStep)));
        return;
    }
    if (!_uiVisibilityManager) {
        Utilities::Logging::QuorLog::Warning("No window can show the tutorial sequence " + Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(firstStep));
        return;
    }
    _uiVisibilityManager->OpenWindow(TUTORIAL_WINDOW, std::make_shared<TutorialWindowProperties>(std::move(steps)));
}

}  // namespace Quorvel::Tutorial
