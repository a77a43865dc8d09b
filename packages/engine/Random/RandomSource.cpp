#include "engine/Random/RandomSource.h"

namespace Quorvel::Engine {

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const auto bound = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    const std::uint32_t offset = BoundedDraw(bound, engine_);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + offset);
}

float RandomSource::Value() {
    // 24 bits, the precision of a float, spread over [0, 1] with both ends reachable.
    const std::uint32_t bits = static_cast<std::uint32_t>(engine_()) >> 8;
    return static_cast<float>(bits) / 16777215.0f;
}

}  // namespace Quorvel::Engine
