#pragma once

#include <string>
#include <string_view>

namespace Quor::QuorUtilities::DataUtilities::StringUtils {

// A missing text is an empty one here.
inline bool IsNullOrEmpty(std::string_view text) {
    return text.empty();
}
inline bool IsNullOrEmpty(const std::string* text) {
    return text == nullptr || text->empty();
}

}  // namespace Quor::QuorUtilities::DataUtilities::StringUtils
