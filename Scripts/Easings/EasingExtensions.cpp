/*
 * Samples an easing at t and once more a small step away, and turns the difference into a facing
 * rotation.
 */
#include "Easings/EasingExtensions.h"

#include "utilities/Math/QuaternionMath.h"
#include "utilities/Math/VectorMath.h"

namespace Quorvel::Easings {

std::pair<glm::vec3, glm::quat> EasingExtensions::SampleWithTangentOrientation(const Easing& easing,
                                                                               float t) {
    using Quor::QuorUtilities::Science::QuaternionMath;
    using Quor::QuorUtilities::Science::VectorMath;
    constexpr float step = 1e-4f;
    const glm::vec3 position = easing.Sample(t);
    glm::vec3 forward;
    // Both branches subtract in order of growing t: 0.5 uses Sample(0.5001) minus Sample(0.5), 1
    // uses Sample(1) minus Sample(0.9999).
    if (1.0f - t > step) {
        forward = easing.Sample(t + step) - position;
    } else {
        forward = position - easing.Sample(t - step);
    }
    const glm::vec3 up = VectorMath::Normalize(position);
    return {position, QuaternionMath::LookRotation(forward, up)};
}

}  // namespace Quorvel::Easings
