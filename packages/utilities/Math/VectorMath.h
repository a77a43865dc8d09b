#pragma once

#include <glm/vec3.hpp>

namespace Quor::QuorUtilities::Science {

// Vector helpers with the game's fixed conventions (shared so every caller rounds alike).
class VectorMath {
public:
    // Length above 1e-5: the unit vector; otherwise the zero vector.
    static glm::vec3 Normalize(const glm::vec3& v);

    // Angle between two vectors in degrees, in [0, 180]; 0 when either is (nearly) zero.
    static float AngleDegrees(const glm::vec3& a, const glm::vec3& b);

    // Angle between two vectors in radians, in [0, pi]; 0 when either is (nearly) zero.
    static float AngleRadians(const glm::vec3& a, const glm::vec3& b);

    // Spherical interpolation: the direction turns from a's towards b's along their great
    // circle by t of the angle between them; the length goes linearly from |a| to |b|.
    // t is not clamped.
    static glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t);
    static glm::vec3 SlerpClamped(const glm::vec3& a, const glm::vec3& b, float t);

    static constexpr float Rad2Deg = 57.29578f;
    static constexpr float Deg2Rad = 0.017453292f;
};

}  // namespace Quor::QuorUtilities::Science
