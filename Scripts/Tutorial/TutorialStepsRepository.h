#pragma once

#include <cstddef>
#include <vector>

#include <fmt/format.h>

#include "Tutorial/TutorialStep.h"
#include "logging/Platform/EngineConsole.h"

namespace Quorvel::Tutorial {

// The authored pages, indexed by page number. Header-only, so that the tutorial window (below the
// application shell) reads it too.
class TutorialStepsRepository {
public:
    explicit TutorialStepsRepository(std::vector<TutorialStep> steps) : steps_(std::move(steps)) {}

    // Null, with an error on the engine console, for an id outside the authored pages.
    const TutorialStep* GetStep(TutorialStepId id) const {
        const auto index = static_cast<int>(id);
        if (index < 0 || static_cast<std::size_t>(index) >= steps_.size()) {
            Utilities::Logging::Platform::EngineConsole::Write(
                fmt::format("passed tutorial step id is out of range: {0}",
                            Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(id)),
                Utilities::Logging::Platform::EngineLogType::Error);
            return nullptr;
        }
        return &steps_[static_cast<std::size_t>(index)];
    }

private:
    std::vector<TutorialStep> steps_;
};

}  // namespace Quorvel::Tutorial
