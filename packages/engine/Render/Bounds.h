/*
 * Holds a box as centre and half-size and derives its corners on demand.
 */
#pragma once

#include <glm/vec3.hpp>

namespace Quorvel::Engine {

// An axis-aligned box: its centre and half-size.
struct Bounds {
    glm::vec3 Center{0.0f};
    glm::vec3 Extents{0.0f};

    glm::vec3 Min() const { return Center - Extents; }
    glm::vec3 Max() const { return Center + Extents; }
    glm::vec3 Size() const { return Extents * 2.0f; }
    // Corners 2 and 6 on an axis give centre 4 and extent 2; min must not exceed max, or the
    // extent turns negative.
    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
        return Bounds{(min + max) * 0.5f, (max - min) * 0.5f};
    }

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace Quorvel::Engine
