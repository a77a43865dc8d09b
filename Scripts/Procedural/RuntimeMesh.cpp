#include "Procedural/RuntimeMesh.h"

namespace Quorvel::Procedural {

void RuntimeMesh::Serialize(const MeshData& mesh) {
    _vertices = mesh.Vertices;
    _normals = mesh.Normals;
    _uv0 = mesh.Uv0;
    _colors = mesh.Colors;
    _triangles = mesh.Triangles;
}

MeshData RuntimeMesh::Rebuild() const {
    return MeshData{_vertices, _normals, _uv0, _colors, _triangles};
}

}  // namespace Quorvel::Procedural
