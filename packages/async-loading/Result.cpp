/*
 * Builds an Error result from a captured exception, recording the stack at construction, and turns
 * the exception into text only when asked.
 */
#include "async-loading/Result.h"

#include "logging/ExceptionText.h"
#include "logging/QuorLog.h"

namespace Quorvel::AsyncLoading {

Result::Result(std::exception_ptr failure)
    : status_(AsyncLoading::Status::Error),
      exception_(std::move(failure)),
      stackTrace_(Utilities::Logging::CurrentStackTrace()) {}

std::string Result::ExceptionText() const {
    if (!exception_) {
        return {};
    }
    return Utilities::Logging::ExceptionText(exception_);
}

}  // namespace Quorvel::AsyncLoading
