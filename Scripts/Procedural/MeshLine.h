#pragma once

#include <span>

#include <glm/vec3.hpp>

#include "Procedural/MeshData.h"

namespace Quorvel::Procedural {

// Builds thin ribbons along closed loops of points.
class MeshLine {
public:
    // Appends to mesh a closed ribbon through localPoints with half-width `width` on straight
    // stretches (widened up to four times at sharp corners), facing faceDirection. With fewer
    // than two points it logs "passed less than two points to line renderer!" and does nothing.
    static void CreateLine(MeshData& mesh, std::span<const glm::vec3> localPoints, float width,
                           const glm::vec3& faceDirection);
};

}  // namespace Quorvel::Procedural
