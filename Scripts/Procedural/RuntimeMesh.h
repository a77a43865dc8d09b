#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Procedural/MeshData.h"

namespace Quorvel::Procedural {

// A generated mesh stored as arrays with the globe and rebuilt when its object is created.
class RuntimeMesh {
public:
    RuntimeMesh() = default;
    explicit RuntimeMesh(const MeshData& mesh) { Serialize(mesh); }

    // Copies the mesh's vertices, normals, first texture coordinates, colours and triangles.
    void Serialize(const MeshData& mesh);
    // A new mesh from the stored arrays.
    MeshData Rebuild() const;

    const std::vector<glm::vec3>& Vertices() const { return _vertices; }
    const std::vector<glm::vec3>& Normals() const { return _normals; }
    const std::vector<glm::vec2>& Uv0() const { return _uv0; }
    const std::vector<glm::vec4>& Colors() const { return _colors; }
    const std::vector<int>& Triangles() const { return _triangles; }

private:
    std::vector<glm::vec3> _vertices;
    std::vector<glm::vec3> _normals;
    std::vector<glm::vec2> _uv0;
    std::vector<glm::vec4> _colors;
    std::vector<int> _triangles;
};

}  // namespace Quorvel::Procedural
