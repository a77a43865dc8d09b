/*
 * Looks up a tutorial page by using its enumeration value directly as an index into the authored
 * list.
 */
#include "Tutorial/TutorialStepsRepository.h"

#include <fmt/format.h>

#include "PersistentData/TutorialStepId.h"
#include "logging/Platform/EngineConsole.h"

namespace Quorvel::Tutorial {

const TutorialStep* TutorialStepsRepository::GetStep(TutorialStepId id) const {
    const auto index = static_cast<int>(id);
    // The negative test must come first, as the cast would turn -1 into a huge index. With 3
    // pages, 0 to 2 pass and 3 is refused.
    if (index < 0 || static_cast<std::size_t>(index) >= steps_.size()) {
        Utilities::Logging::Platform::EngineConsole::Write(
            fmt::format("passed tutorial step id is out of range: {0}",
                        Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(id)),
            Utilities::Logging::Platform::EngineLogType::Error);
        return nullptr;
    }
    return &steps_[static_cast<std::size_t>(index)];
}

}  // namespace Quorvel::Tutorial
