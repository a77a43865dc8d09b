/*
 * Builds rotations from axes. LookRotation derives an orthonormal frame from forward and up, then
 * hands it to FromAxes, which uses the axes as matrix columns and converts them to a quaternion.
 */
#include "utilities/Math/QuaternionMath.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "utilities/Math/Vector3DExtension.h"

namespace Quor::QuorUtilities::Science {

glm::quat QuaternionMath::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float length = glm::length(forward);
    // The negated test also sends a NaN length to the identity.
    if (!(length > 1e-5f)) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    const glm::vec3 z = forward / length;
    glm::vec3 x = glm::cross(up, z);
    // The cross product vanishes for a zero or parallel up, and normalizing it would divide by
    // zero.
    if (glm::length(x) <= 1e-6f) {
        x = glm::cross(Vector3DExtension::PickOrthogonal(z), z);
    }
    x = glm::normalize(x);
    const glm::vec3 y = glm::cross(z, x);
    return FromAxes(x, y, z);
}

glm::quat QuaternionMath::FromAxes(const glm::vec3& x, const glm::vec3& y, const glm::vec3& z) {
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

}  // namespace Quor::QuorUtilities::Science
