/*
 * Builds the pose of a tile on a globe centred at the origin and converts points into and out of
 * that pose.
 */
#include "Globe/TileFrame.h"

#include <glm/geometric.hpp>

#include "utilities/Math/QuaternionMath.h"
#include "utilities/Math/VectorMath.h"

namespace Quorvel::Globe {

using Quor::QuorUtilities::Science::QuaternionMath;
using Quor::QuorUtilities::Science::VectorMath;

TilePose TileFrame::At(const glm::vec3& direction, float radius) {
    const glm::vec3 outward = VectorMath::Normalize(direction);
    const glm::vec3 x = -outward;
    // Takes the outward part out of +Y, leaving the tangent towards north. For direction (1, 0, 0)
    // the axes become X (-1, 0, 0), Y (0, 1, 0) and Z (0, 0, -1).
    glm::vec3 north = glm::vec3(0.0f, 1.0f, 0.0f) - outward * outward.y;
    // At a pole nothing is left to normalize.
    if (glm::length(north) < 1e-4f) {
        north = glm::vec3(0.0f, 0.0f, 1.0f);
    }
    const glm::vec3 y = glm::normalize(north);
    const glm::vec3 z = glm::cross(x, y);
    return TilePose{outward * radius, QuaternionMath::FromAxes(x, y, z)};
}

glm::vec3 TileFrame::ToLocal(const TilePose& pose, const glm::vec3& world) {
    return glm::inverse(pose.LocalRotation) * (world - pose.LocalPosition);
}

glm::vec3 TileFrame::ToWorld(const TilePose& pose, const glm::vec3& local) {
    return pose.LocalPosition + pose.LocalRotation * local;
}

}  // namespace Quorvel::Globe
