#pragma once

#include <cstdint>

namespace Quorvel::GlobeInput {

// What a globe press may hit (flags); the contextual input settings turn it into a layer mask.
enum class ExpectedPositionConstraint : std::int32_t {
    Nowhere = 0,
    Country = 1,
    Globe = 2,
    AnyPhysicalObject = -1,
};

}  // namespace Quorvel::GlobeInput
