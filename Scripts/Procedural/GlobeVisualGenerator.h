#pragma once

#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "Procedural/MeshData.h"
#include "Procedural/RuntimeMesh.h"

namespace Quorvel::Procedural {

// Authoring: generates the border ribbon of a tile.
class GlobeVisualGenerator {
public:
    // One ribbon per outline loop of the tile mesh, in the tile's space, facing faceDirection
    // (the tile's local -X). A malformed tile mesh logs "Wrong mesh: {0}. Mesh: {1}. Vertex
    // Index: {2}" and gives no mesh.
    static std::optional<RuntimeMesh> GenerateBorder(const MeshData& tileMesh, const std::string& meshName,
                                                     float width,
                                                     const glm::vec3& faceDirection = glm::vec3(-1.0f, 0.0f,
                                                                                                0.0f));
};

}  // namespace Quorvel::Procedural
