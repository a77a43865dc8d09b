/*
 * Copies the five arrays by value in both directions, so no storage is shared with either mesh.
 */
#include "Procedural/RuntimeMesh.h"

namespace Quorvel::Procedural {

void RuntimeMesh::Serialize(const MeshData& mesh) {
    vertices_ = mesh.Vertices;
    normals_ = mesh.Normals;
    uv0_ = mesh.Uv0;
    colors_ = mesh.Colors;
    triangles_ = mesh.Triangles;
}

MeshData RuntimeMesh::Rebuild() const {
    // Positional initialisation: the order must match MeshData's members.
    return MeshData{vertices_, normals_, uv0_, colors_, triangles_};
}

}  // namespace Quorvel::Procedural
