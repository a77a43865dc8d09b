/*
 * Samples quadratic and cubic curves and builds inner controls for an arc over a globe. The pair
 * from GetMiddleControlsCubic fits p1 and p2 of SampleCubic, whose value at t = 0.5 is (p0 + 3 p1
 * + 3 p2 + p3) / 8.
 */
#include "utilities/Math/CurveUtils/Bezier.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "utilities/Math/VectorMath.h"

namespace Quor::QuorUtilities::Science::CurveUtils {

glm::vec3 Bezier::SampleCubic(float t, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                              const glm::vec3& p3) {
    if (t >= 1.0f) {
        return p3;
    }
    if (t <= 0.0f) {
        return p0;
    }
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

glm::vec3 Bezier::SampleQuadratic(float t, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2) {
    if (t >= 1.0f) {
        return p2;
    }
    if (t <= 0.0f) {
        return p0;
    }
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

std::pair<glm::vec3, glm::vec3> Bezier::GetMiddleControlsCubic(const glm::vec3& p0, const glm::vec3& p3,
                                                               float maxHeight) {
    // Past this half-angle the radial controls would face each other (at the antipode exactly,
    // where the cosine below is 0): they lean towards the middle instead, keeping the peak over it.
    constexpr float maxHalfAngle = 85.0f * VectorMath::Deg2Rad;
    const glm::vec3 mid = VectorMath::Slerp(p0, p3, 0.5f);
    const glm::vec3 up = VectorMath::Normalize(mid);
    const glm::vec3 top = mid + up * maxHeight;
    float halfAngle = VectorMath::AngleDegrees(p0, p3) * 0.5f * VectorMath::Deg2Rad;
    glm::vec3 d0 = VectorMath::Normalize(p0);
    glm::vec3 d3 = VectorMath::Normalize(p3);
    if (halfAngle > maxHalfAngle) {
        // Removes the part of end along up, then tilts the remaining sideways direction to 85
        // degrees from up. Both ends get the same tilt, which is why halfAngle is set to the limit
        // afterwards.
        const auto lean = [&](const glm::vec3& end) {
            const glm::vec3 side = VectorMath::Normalize(end - glm::dot(end, up) * up);
            return up * std::cos(maxHalfAngle) + side * std::sin(maxHalfAngle);
        };
        d0 = lean(d0);
        d3 = lean(d3);
        halfAngle = maxHalfAngle;
    }
    // Solves the midpoint formula for (p1 + p2) / 2 with the curve at top. If both ends coincide
    // at height 1 and maxHeight is 0.3, q has length (10.4 - 2) / 6 = 1.4.
    const glm::vec3 q = (8.0f * top - (p0 + p3)) / 6.0f;
    // A control tilted by halfAngle has only the cosine of its length along up, so the division
    // restores the height; the limit above keeps the cosine away from 0.
    const float length = glm::length(q) / std::cos(halfAngle);
    return {d0 * length, d3 * length};
}

}  // namespace Quor::QuorUtilities::Science::CurveUtils
