#pragma once

#include <string_view>

namespace Quorvel::Utilities::Logging {

enum class LogSeverity : int { Debug = 0, Info = 1, Warning = 2, Error = 3, Fatal = 4 };

// Name of a severity; throws std::out_of_range for a value outside the enumeration.
std::string_view ToString(LogSeverity severity);

}  // namespace Quorvel::Utilities::Logging
