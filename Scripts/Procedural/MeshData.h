#pragma once

#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Quorvel::Procedural {

// A triangle mesh as plain arrays: what tiles, borders and the renderer exchange.
struct MeshData {
    std::vector<glm::vec3> Vertices;
    std::vector<glm::vec3> Normals;
    std::vector<glm::vec2> Uv0;
    std::vector<glm::vec4> Colors;
    std::vector<int> Triangles;

    // Axis-aligned bounds of the vertices (min, max); both zero for an empty mesh.
    std::pair<glm::vec3, glm::vec3> Bounds() const;
};

}  // namespace Quorvel::Procedural
