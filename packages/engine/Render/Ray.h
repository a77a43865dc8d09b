#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace Quorvel::Engine {

// A half-line: an origin and a unit direction (a zero direction stays zero).
struct Ray {
    Ray() = default;
    Ray(const glm::vec3& origin, const glm::vec3& direction)
        : Origin(origin),
          Direction(glm::length(direction) > 0.0f ? glm::normalize(direction) : glm::vec3(0.0f)) {}

    glm::vec3 GetPoint(float distance) const { return Origin + Direction * distance; }

    glm::vec3 Origin{0.0f};
    glm::vec3 Direction{0.0f, 0.0f, 1.0f};
};

}  // namespace Quorvel::Engine
