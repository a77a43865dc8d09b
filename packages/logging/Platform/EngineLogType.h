#pragma once

namespace Quorvel::Utilities::Logging::Platform {

// The kinds of message the engine console knows.
enum class EngineLogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

}  // namespace Quorvel::Utilities::Logging::Platform
