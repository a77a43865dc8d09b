/*
 * Converts between directions, Euler angles and quaternions. FromEuler and ToEuler share the order
 * Ry * Rx * Rz, so the matrix elements ToEuler reads hold only for that product.
 */
#include "engine/Math/Rotations.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace Quorvel::Engine {

namespace {

float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // Adding 360 to a tiny negative such as -1e-9 rounds to exactly 360, which must become 0 to
    // stay below 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

glm::quat Rotations::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float length = glm::length(forward);
    // Written as a negated test so that a NaN length also returns identity.
    if (!(length > 1e-6f)) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    const glm::vec3 f = forward / length;
    glm::vec3 right = glm::cross(up, f);
    if (glm::length(right) < 1e-6f) {
        // Forward is parallel to up, so Z stands in; its sign makes right +X whether f is +Y or
        // -Y.
        right = glm::cross(glm::vec3(0.0f, 0.0f, f.y > 0.0f ? -1.0f : 1.0f), f);
        if (glm::length(right) < 1e-6f) {
            right = glm::vec3(1.0f, 0.0f, 0.0f);
        }
    }
    right = glm::normalize(right);
    const glm::vec3 newUp = glm::cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, newUp, f)));
}

glm::quat Rotations::FromEuler(const glm::vec3& degrees) {
    const glm::quat qx = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::quat qy = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat qz = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0.0f, 0.0f, 1.0f));
    return qy * qx * qz;
}

glm::vec3 Rotations::ToEuler(const glm::quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m[column][row]; the matrix is Ry * Rx * Rz.
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float pitch = std::asin(sinPitch);
    float yaw = 0.0f;
    float roll = 0.0f;
    if (std::abs(sinPitch) < 0.9999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // At a pitch of ±90 yaw and roll turn about the same axis, so roll stays 0 and yaw takes
        // both: (90, 50, 20) reads back as (90, 30, 0).
        yaw = std::atan2(-m[0][2], m[0][0]);
    }
    return glm::vec3(Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll)));
}

}  // namespace Quorvel::Engine
