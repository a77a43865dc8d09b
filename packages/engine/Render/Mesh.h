#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Render/Bounds.h"
#include "engine/Render/ResourceId.h"

namespace Quorvel::Engine {

// Triangle mesh data: positions, normals, vertex colours, two texture-coordinate channels
// (channel 1 carries four components) and triangle indices. Every setter marks the mesh
// modified (Version rises), so a renderer knows to upload it again. Setters copy into the
// existing storage: writing arrays of the same size every frame does not allocate.
// Main thread only.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // Unique among the meshes of a run (a renderer's cache key).
    std::uint64_t Id() const { return id_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<glm::vec3>& Vertices() const { return vertices_; }
    const std::vector<glm::vec3>& Normals() const { return normals_; }
    const std::vector<glm::vec4>& Colors() const { return colors_; }
    const std::vector<glm::vec2>& Uv0() const { return uv0_; }
    const std::vector<glm::vec4>& Uv1() const { return uv1_; }
    const std::vector<std::uint32_t>& Triangles() const { return triangles_; }
    std::size_t VertexCount() const { return vertices_.size(); }

    void SetVertices(std::span<const glm::vec3> vertices);
    void SetNormals(std::span<const glm::vec3> normals);
    void SetColors(std::span<const glm::vec4> colors);
    void SetUv0(std::span<const glm::vec2> uv);
    void SetUv1(std::span<const glm::vec4> uv);
    // Indices outside the vertex array throw std::out_of_range; the mesh is unchanged then.
    void SetTriangles(std::span<const int> triangles);
    void SetTriangles(std::span<const std::uint32_t> triangles);
    void Clear();

    // Bounds of the vertices in the mesh's own space, as of the last RecalculateBounds.
    const Bounds& GetBounds() const { return bounds_; }
    void RecalculateBounds();

    // Rises with every change; a fresh mesh starts at 1.
    std::uint64_t Version() const { return version_; }
    void MarkModified() { ++version_; }

private:
    std::string name_;
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec4> colors_;
    std::vector<glm::vec2> uv0_;
    std::vector<glm::vec4> uv1_;
    std::vector<std::uint32_t> triangles_;
    Bounds bounds_;
    std::uint64_t version_ = 1;
    std::uint64_t id_ = NextResourceId();
};

}  // namespace Quorvel::Engine
