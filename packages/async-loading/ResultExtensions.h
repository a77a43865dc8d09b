#pragma once

#include <string>

#include "async-loading/Result.h"

namespace Quorvel::AsyncLoading::ResultExtensions {

// For an Error result: logs `message`, then the failure's full text, as two Error
// entries, and returns true. Any other result logs nothing and returns false.
bool HandleError(const Result& result, const std::string& message);

}  // namespace Quorvel::AsyncLoading::ResultExtensions
