#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "PersistentData/TutorialStepId.h"

namespace Quorvel::Tutorial {

// The page named exactly so, or nothing.
inline std::optional<TutorialStepId> ParseTutorialStepId(std::string_view name) {
    for (const auto& [value, text] : TutorialStepIdNames) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

// The page's name, or its number when it has none.
inline std::string TutorialStepName(TutorialStepId id) {
    for (const auto& [value, text] : TutorialStepIdNames) {
        if (value == id) {
            return std::string(text);
        }
    }
    return std::to_string(static_cast<int>(id));
}

}  // namespace Quorvel::Tutorial
