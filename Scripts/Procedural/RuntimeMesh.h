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

    const std::vector<glm::vec3>& Vertices() const { return vertices_; }
    const std::vector<glm::vec3>& Normals() const { return normals_; }
    const std::vector<glm::vec2>& Uv0() const { return uv0_; }
    const std::vector<glm::vec4>& Colors() const { return colors_; }
    const std::vector<int>& Triangles() const { return triangles_; }

private:
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uv0_;
    std::vector<glm::vec4> colors_;
    std::vector<int> triangles_;
};

}  // namespace Quorvel::Procedural
