#pragma once

#include <utility>

#include <glm/vec3.hpp>

namespace Quor::QuorUtilities::Science::CurveUtils {

class Bezier {
public:
    // t <= 0 gives p0 and t >= 1 the end point exactly.
    static glm::vec3 SampleCubic(float t, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                 const glm::vec3& p3);
    static glm::vec3 SampleQuadratic(float t, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2);

    // Inner control points of a cubic arc from p0 to p3 over the globe (centred at the origin)
    // whose middle reaches maxHeight above the surface direction half-way between the ends.
    static std::pair<glm::vec3, glm::vec3> GetMiddleControlsCubic(const glm::vec3& p0, const glm::vec3& p3,
                                                                  float maxHeight);
};

}  // namespace Quor::QuorUtilities::Science::CurveUtils
