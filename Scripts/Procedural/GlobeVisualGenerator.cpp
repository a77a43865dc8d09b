/*
 * Builds a tile's border in two stages: the outline loops are found as vertex indices, then each
 * loop's positions are handed to the line builder, with all loops sharing one mesh.
 */
#include "Procedural/GlobeVisualGenerator.h"

#include <fmt/format.h>

#include "Procedural/MalformedMeshException.h"
#include "Procedural/MeshBorder.h"
#include "Procedural/MeshLine.h"
#include "logging/QuorLog.h"

namespace Quorvel::Procedural {

std::optional<RuntimeMesh> GlobeVisualGenerator::GenerateBorder(const MeshData& tileMesh,
                                                                const std::string& meshName, float width,
                                                                const glm::vec3& faceDirection) {
    std::vector<std::vector<int>> loops;
    try {
        MeshBorder::GetBorderIndicesNonAlloc(tileMesh.Triangles, loops);
    } catch (const MalformedMeshException& error) {
        // Only a branching outline ends here; the std::invalid_argument thrown for fewer than
        // three indices goes on to the caller.
        Utilities::Logging::QuorLog::Error(fmt::format("Wrong mesh: {0}. Mesh: {1}. Vertex Index: {2}",
                                                       error.what(), meshName, error.ErrorIndex()));
        return std::nullopt;
    }
    MeshData border;
    std::vector<glm::vec3> points;
    for (const auto& loop : loops) {
        // The buffer is reused between loops, so it must be emptied or the next ribbon would
        // include the previous loop's points.
        points.clear();
        for (const int index : loop) {
            // An index outside the vertex list throws std::out_of_range here.
            points.push_back(tileMesh.Vertices.at(static_cast<std::size_t>(index)));
        }
        MeshLine::CreateLine(border, points, width, faceDirection);
    }
    return RuntimeMesh(border);
}

}  // namespace Quorvel::Procedural
