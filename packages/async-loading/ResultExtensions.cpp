#include "async-loading/ResultExtensions.h"

#include "logging/QuorLog.h"

namespace Quorvel::AsyncLoading::ResultExtensions {

bool HandleError(const Result& result, const std::string& message) {
    if (result.Status() != Status::Error) {
        return false;
    }
    Utilities::Logging::QuorLog::Error(message);
    // With the stack where the failure was made, not this one.
    Utilities::Logging::QuorLog::Input().NotifyMessageReceived(result.ExceptionText(), result.StackTrace(),
                                                               Utilities::Logging::LogSeverity::Error);
    return true;
}

}  // namespace Quorvel::AsyncLoading::ResultExtensions
