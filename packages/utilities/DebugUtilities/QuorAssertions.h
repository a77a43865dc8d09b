#pragma once

#include <string_view>
#include <utility>

namespace Quor::QuorUtilities::DebugUtilities::QuorAssertions {

// Returns param unchanged; it checks and logs nothing. The texts name the caller.
template <class T>
T AssertNotNull(T param, std::string_view /*callingContext*/, std::string_view /*file*/) {
    return std::forward<T>(param);
}

}  // namespace Quor::QuorUtilities::DebugUtilities::QuorAssertions
