#include "Superweapons/SolarLaser/SolarLaserExtensions.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "utilities/Math/Vector3DExtension.h"
#include "utilities/Math/VectorMath.h"

namespace Quorvel::Superweapons::SolarLaser {

using Quor::QuorUtilities::Science::VectorMath;

namespace {

// Below this sweep angle (degrees) the target counts as lying in the start's direction.
constexpr double SmallestSweepDegrees = 0.01;

}  // namespace

glm::vec3 SolarLaserExtensions::GetAttackPosition(const glm::vec3& start, const glm::vec3& target,
                                                  float attackLength, float progress) {
    // In double: near the start's direction a float angle is mostly rounding.
    const glm::dvec3 s(start);
    const glm::dvec3 g(target);
    const double lengths = std::sqrt(glm::dot(s, s) * glm::dot(g, g));
    const glm::dvec3 normal = glm::cross(s, g);
    const double theta =
        lengths < 1e-15 ? 0.0 : glm::degrees(std::atan2(glm::length(normal), glm::dot(s, g)));
    if (theta < SmallestSweepDegrees) {
        // No great circle through both, and t would divide by nothing: sweep along a fixed tangent.
        const float length = glm::length(target);
        if (length <= 1e-5f) {
            return target;
        }
        const glm::vec3 axis =
            glm::normalize(Quor::QuorUtilities::Science::Vector3DExtension::PickOrthogonal(target / length));
        return glm::angleAxis(progress * attackLength * VectorMath::Deg2Rad, axis) * target;
    }
    // The unclamped spherical interpolation from the start to the target at t: the direction
    // turns by t x theta, the length goes on linearly.
    const double t = 1.0 + static_cast<double>(progress) * attackLength / theta;
    const double startLength = glm::length(s);
    const double length = startLength + (glm::length(g) - startLength) * t;
    const glm::dvec3 from = s / startLength;
    const glm::dvec3 axis = glm::normalize(normal);
    const double turn = glm::radians(theta * t);
    const glm::dvec3 direction = from * std::cos(turn) + glm::cross(axis, from) * std::sin(turn);
    return glm::vec3(glm::normalize(direction) * length);
}

}  // namespace Quorvel::Superweapons::SolarLaser
