#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Quorvel::Engine {

// Rotations as the scene layer uses them: objects look along +Z with +Y up.
class Rotations {
public:
    // The rotation whose forward axis is `forward` and whose up axis is as close to `up` as
    // it can be; identity for a zero forward, and a turn about X when forward is parallel to up.
    static glm::quat LookRotation(const glm::vec3& forward,
                                  const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));
    // Euler angles in degrees: a turn of z about Z, then x about X, then y about Y
    // (q = Ry * Rx * Rz), so x is the pitch, y the yaw and z the roll.
    static glm::quat FromEuler(const glm::vec3& degrees);
    // The angles of FromEuler, each in [0, 360).
    static glm::vec3 ToEuler(const glm::quat& rotation);
};

}  // namespace Quorvel::Engine
