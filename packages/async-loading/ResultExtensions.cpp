#include "async-loading/ResultExtensions.h"

#include "logging/QuorLog.h"

namespace Quorvel::AsyncLoading::ResultExtensions {

bool HandleError(const Result& result, const std::string& message) {
    if (result.Status() != Status::Error) {
        return false;
    }
    Utilities::Logging::QuorLog::Error(message);
    Utilities::Logging::QuorLog::Error(result.ExceptionText());
    return true;
}

}  // namespace Quorvel::AsyncLoading::ResultExtensions
