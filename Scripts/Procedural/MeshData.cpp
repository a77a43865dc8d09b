/*
 * Grows a box from the first vertex by taking the component-wise minimum and maximum with each
 * vertex in turn.
 */
#include "Procedural/MeshData.h"

#include <glm/common.hpp>

namespace Quorvel::Procedural {

std::pair<glm::vec3, glm::vec3> MeshData::Bounds() const {
    if (Vertices.empty()) {
        return {glm::vec3(0.0f), glm::vec3(0.0f)};
    }
    // Starting from a real vertex keeps the origin out of the box.
    glm::vec3 low = Vertices.front();
    glm::vec3 high = Vertices.front();
    for (const auto& v : Vertices) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    return {low, high};
}

}  // namespace Quorvel::Procedural
