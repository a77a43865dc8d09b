#include "utilities/Math/VectorMath.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "utilities/Math/Vector3DExtension.h"

namespace Quor::QuorUtilities::Science {

glm::vec3 VectorMath::Normalize(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

float VectorMath::AngleRadians(const glm::vec3& a, const glm::vec3& b) {
    const float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the cosine just past +-1, where acos has no value.
    const float cosine = std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f);
    return std::acos(cosine);
}

float VectorMath::AngleDegrees(const glm::vec3& a, const glm::vec3& b) {
    return AngleRadians(a, b) * Rad2Deg;
}

glm::vec3 VectorMath::Slerp(const glm::vec3& a, const glm::vec3& b, float t) {
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    const float length = lengthA + (lengthB - lengthA) * t;
    if (lengthA <= 1e-5f || lengthB <= 1e-5f) {
        // No direction to turn from or to: a straight blend.
        return a + (b - a) * t;
    }
    const glm::vec3 from = a / lengthA;
    const glm::vec3 to = b / lengthB;
    const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    if (angle < 1e-6f) {
        return from * length;
    }
    // The axis to turn about; for opposite directions any orthogonal axis does.
    glm::vec3 axis = glm::cross(from, to);
    if (glm::length(axis) < 1e-6f) {
        axis = Vector3DExtension::PickOrthogonal(from);
    }
    axis = glm::normalize(axis);
    const float turn = angle * t;
    // Rodrigues' rotation of `from` about `axis` (orthogonal to it) by `turn`.
    const glm::vec3 direction = from * std::cos(turn) + glm::cross(axis, from) * std::sin(turn);
    return glm::normalize(direction) * length;
}

glm::vec3 VectorMath::SlerpClamped(const glm::vec3& a, const glm::vec3& b, float t) {
    return Slerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace Quor::QuorUtilities::Science
