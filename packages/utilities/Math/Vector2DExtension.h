#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Quor::QuorUtilities::Science {

class Vector2DExtension {
public:
    // v.x * right + v.y * up; the axes are not normalized.
    static glm::vec3 ToPlaneVector3(const glm::vec2& v, const glm::vec3& right, const glm::vec3& up) {
        return v.x * right + v.y * up;
    }
};

}  // namespace Quor::QuorUtilities::Science
