#include "PlatformUtils/PlatformDependent.h"

#include <algorithm>

#include <fmt/format.h>

#include "PlatformUtils/Preprocessor.h"
#include "logging/QuorLog.h"

namespace Quorvel::PlatformUtils {

bool PlatformDependent::OnPlatform() const {
    return std::find(_platforms.begin(), _platforms.end(), _currentPlatform) != _platforms.end();
}

void PlatformDependent::Apply() { Apply(Preprocessor::CurrentFlags()); }

void PlatformDependent::Apply(PreprocessorSymbols flags) {
    switch (_validateMode) {
        case Validate::All:
            if (HasAll(flags, _symbols) && OnPlatform()) {
                Override();
            }
            return;
        case Validate::Any:
            if (_symbols == PreprocessorSymbols::None || HasAny(_symbols, flags) || OnPlatform()) {
                Override();
            }
            return;
        case Validate::None:
            if (!HasAny(_symbols, flags) && !OnPlatform()) {
                Override();
            }
            return;
    }
    Utilities::Logging::QuorLog::Error(
        fmt::format("Unknown validation mode: {0}!", static_cast<int>(_validateMode)));
}

}  // namespace Quorvel::PlatformUtils
