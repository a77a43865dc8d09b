/*
 * Turns a position constraint into the layer mask of a cast by joining the layers of the pairs
 * that fit inside it.
 */
#include "GlobeInput/ContextualInputSettings.h"

#include <cstdint>

namespace Quorvel::GlobeInput {

int ContextualInputSettings::GetMaskForConstraint(ExpectedPositionConstraint constraint) const {
    if (constraint == ExpectedPositionConstraint::AnyPhysicalObject) {
        return clickableMask_;
    }
    if (constraint == ExpectedPositionConstraint::Nowhere) {
        return 0;
    }
    const auto asked = static_cast<std::uint32_t>(constraint);
    std::uint32_t mask = 0;
    for (const auto& pair : mapping_) {
        // A pair fits when it has no bit outside the asked ones: asking for 1 takes a pair of 1
        // but not of 3, while asking for 3 takes both.
        if ((static_cast<std::uint32_t>(pair.Constraint) & ~asked) == 0u) {
            mask |= static_cast<std::uint32_t>(pair.Layer);
        }
    }
    return static_cast<int>(mask);
}

}  // namespace Quorvel::GlobeInput
