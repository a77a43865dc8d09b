#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::Utilities {

class Autocompletion {
public:
    // Fills the slots with the options that contain the pattern (ASCII case ignored), in
    // option order, up to the number of slots; an empty pattern takes the first options.
    // Returns how many slots were written; the others keep their contents.
    static int SuggestOptions(std::string_view pattern, const std::vector<std::string>& options,
                              std::span<std::string> suggestedOptions);
};

}  // namespace Quorvel::Utilities
