#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Quor::QuorUtilities::Science {

// Rotations in the engine's convention: +Z is forward, +Y is up, +X is right.
class QuaternionMath {
public:
    // The rotation whose forward axis points along `forward` and whose up axis is as close to
    // `up` as that allows. A zero forward gives the identity; an up parallel to forward is
    // replaced by an axis orthogonal to forward.
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up);

    // The rotation that maps the local axes (1,0,0), (0,1,0), (0,0,1) onto the given
    // orthonormal, right-handed-by-formula axes (z = cross(x, y)).
    static glm::quat FromAxes(const glm::vec3& x, const glm::vec3& y, const glm::vec3& z);
};

}  // namespace Quor::QuorUtilities::Science
