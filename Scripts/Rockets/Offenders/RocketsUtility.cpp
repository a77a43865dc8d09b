/*
 * Geometry on the globe, with its centre at the origin: how far apart two points are as an angle,
 * and how to scatter a target at random without changing its distance from the centre.
 */
#include "Rockets/Offenders/RocketsUtility.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Quorvel::Rockets::Offenders {

float RocketsUtility::GetGlobeDistance(const glm::vec3& origin, const glm::vec3& destination) {
    const double lengths = std::sqrt(static_cast<double>(glm::dot(origin, origin)) *
                                     static_cast<double>(glm::dot(destination, destination)));
    // Avoids dividing by zero when a point lies at the centre and has no direction.
    if (lengths < 1e-15) {
        return 0.0f;
    }
    // Rounding can push the quotient just past 1, where acos would give NaN. Perpendicular points
    // give 90 / 180 = 0.5, opposite ones 1.
    const double cosine = std::clamp(static_cast<double>(glm::dot(origin, destination)) / lengths, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine)) * 57.29578f / 180.0f;
}

glm::vec3 RocketsUtility::InsideUnitSphere(Engine::IRandomSource& random) {
    // Rejection from the enclosing cube: uniform in the ball, about half the draws kept.
    for (;;) {
        const glm::vec3 p{random.Value() * 2.0f - 1.0f, random.Value() * 2.0f - 1.0f,
                          random.Value() * 2.0f - 1.0f};
        if (glm::dot(p, p) <= 1.0f) {
            return p;
        }
    }
}

glm::vec3 RocketsUtility::AddSpread(const glm::vec3& target, float spread, Engine::IRandomSource& random) {
    // With a spread of 2, the point (0.5, 0, 0) becomes a turn of 1 degree about the x axis.
    const glm::vec3 angles = glm::radians(InsideUnitSphere(random) * spread);
    const glm::quat rotation = glm::angleAxis(angles.y, glm::vec3(0.0f, 1.0f, 0.0f)) *
                               glm::angleAxis(angles.x, glm::vec3(1.0f, 0.0f, 0.0f)) *
                               glm::angleAxis(angles.z, glm::vec3(0.0f, 0.0f, 1.0f));
    return rotation * target;
}

}  // namespace Quorvel::Rockets::Offenders
