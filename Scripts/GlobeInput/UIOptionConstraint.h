#pragma once

#include <cstdint>

namespace Quorvel::GlobeInput {

// What a UI button press must name to pass a UI expectation.
enum class UIOptionConstraint : std::int32_t {
    Anything = 0,
    RadialUIOption = 1,
    ResearchName = 2,
    Nothing = 3,
};

}  // namespace Quorvel::GlobeInput
