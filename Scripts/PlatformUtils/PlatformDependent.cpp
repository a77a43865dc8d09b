/*
 * Decides whether a component acts, by combining the build's flags with the list of platforms
 * according to the chosen mode.
 */
#include "PlatformUtils/PlatformDependent.h"

#include <algorithm>

#include <fmt/format.h>

#include "PlatformUtils/Preprocessor.h"
#include "logging/QuorLog.h"

namespace Quorvel::PlatformUtils {

bool PlatformDependent::OnPlatform() const {
    return std::find(platforms_.begin(), platforms_.end(), currentPlatform_) != platforms_.end();
}

void PlatformDependent::Apply() {
    Apply(Preprocessor::CurrentFlags());
}

void PlatformDependent::Apply(PreprocessorSymbols flags) {
    switch (validateMode_) {
        case Validate::All:
            // With no symbols HasAll is true, so the platform alone decides; an empty platform
            // list never passes.
            if (HasAll(flags, symbols_) && OnPlatform()) {
                Override();
            }
            return;
        case Validate::Any:
            // The test for None is needed because HasAny is false for an empty set.
            if (symbols_ == PreprocessorSymbols::None || HasAny(symbols_, flags) || OnPlatform()) {
                Override();
            }
            return;
        case Validate::None:
            if (!HasAny(symbols_, flags) && !OnPlatform()) {
                Override();
            }
            return;
    }
    // Reached only by a number outside the enum, such as 3, since each case returns.
    Utilities::Logging::QuorLog::Error(
        fmt::format("Unknown validation mode: {0}!", static_cast<int>(validateMode_)));
}

}  // namespace Quorvel::PlatformUtils
