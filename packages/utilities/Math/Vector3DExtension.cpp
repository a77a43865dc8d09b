/*
 * Projects vectors onto two axes and builds perpendiculars.
 */
#include "utilities/Math/Vector3DExtension.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace Quor::QuorUtilities::Science {

glm::vec2 Vector3DExtension::ToPlaneVector2(const glm::vec3& v, const glm::vec3& right, const glm::vec3& up) {
    return {glm::dot(v, right), glm::dot(v, up)};
}

glm::vec3 Vector3DExtension::PickOrthogonal(const glm::vec3& v) {
    // Keeping the larger of x and z stops a nonzero v from giving zero: (0, 0, 1) yields (0, -1,
    // 0).
    if (std::fabs(v.x) > std::fabs(v.z)) {
        return {-v.y, v.x, 0.0f};
    }
    return {0.0f, -v.z, v.y};
}

}  // namespace Quor::QuorUtilities::Science
