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
    const glm::vec3 mid = VectorMath::Slerp(p0, p3, 0.5f);
    const glm::vec3 top = mid + VectorMath::Normalize(mid) * maxHeight;
    const float halfAngle = VectorMath::AngleDegrees(p0, p3) * 0.5f * VectorMath::Deg2Rad;
    const float k = std::cos(halfAngle);
    const glm::vec3 q = (8.0f * top - (p0 + p3)) / 6.0f;
    const float length = glm::length(q) / k;
    return {VectorMath::Normalize(p0) * length, VectorMath::Normalize(p3) * length};
}

}  // namespace Quor::QuorUtilities::Science::CurveUtils
