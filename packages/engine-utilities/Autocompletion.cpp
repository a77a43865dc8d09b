/*
 * Filters an option list by a case-insensitive substring and copies the matches into slots the
 * caller owns.
 */
#include "engine-utilities/Autocompletion.h"

#include <algorithm>

#include "text/Ascii.h"

namespace Quorvel::Utilities {

int Autocompletion::SuggestOptions(std::string_view pattern, const std::vector<std::string>& options,
                                   std::span<std::string> suggestedOptions) {
    // Bounding by both sizes keeps the copy below inside both ranges: 5 slots and 3 options give
    // 3.
    const std::size_t slots = std::min(suggestedOptions.size(), options.size());
    if (pattern.empty()) {
        std::copy_n(options.begin(), slots, suggestedOptions.begin());
        return static_cast<int>(slots);
    }
    const std::string lowered = Text::ToLowerAscii(pattern);
    std::size_t written = 0;
    for (const auto& option : options) {
        // Checked before writing, so zero slots write nothing and a full list ends the search
        // early.
        if (written == slots) {
            break;
        }
        if (Text::ToLowerAscii(option).find(lowered) != std::string::npos) {
            suggestedOptions[written++] = option;
        }
    }
    return static_cast<int>(written);
}

}  // namespace Quorvel::Utilities
