#pragma once

#include <glm/mat4x4.hpp>

#include "engine/Render/Bounds.h"

namespace Quorvel::Engine {

// The world box around a local box seen through a matrix.
inline Bounds TransformBounds(const glm::mat4& matrix, const Bounds& local) {
    const glm::vec3 centre = glm::vec3(matrix * glm::vec4(local.Center, 1.0f));
    glm::vec3 extents(0.0f);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float m = matrix[column][row];
            extents[row] += (m < 0.0f ? -m : m) * local.Extents[column];
        }
    }
    return Bounds{centre, extents};
}

}  // namespace Quorvel::Engine
