#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Quor::QuorUtilities::Science {

class Vector3DExtension {
public:
    // (dot(v, right), dot(v, up)); the axes are not normalized.
    static glm::vec2 ToPlaneVector2(const glm::vec3& v, const glm::vec3& right, const glm::vec3& up);

    // A vector orthogonal to v, not normalized.
    static glm::vec3 PickOrthogonal(const glm::vec3& v);
};

}  // namespace Quor::QuorUtilities::Science
