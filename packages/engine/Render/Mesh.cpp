/*
 * Copies the caller's arrays into the mesh's own vectors and raises the version after each change
 * to that data. Vertices go in before triangles, because indices are checked against the vertex
 * count at that moment. Bounds do not follow the vertices by themselves: call RecalculateBounds
 * after changing them.
 */
#include "engine/Render/Mesh.h"

#include <algorithm>

#include <glm/common.hpp>
#include <stdexcept>
#include <string>

namespace Quorvel::Engine {

namespace {

template <class T>
void CopyInto(std::vector<T>& target, std::span<const T> source) {
    target.assign(source.begin(), source.end());
}

}  // namespace

void Mesh::SetVertices(std::span<const glm::vec3> vertices) {
    CopyInto(vertices_, vertices);
    MarkModified();
}

void Mesh::SetNormals(std::span<const glm::vec3> normals) {
    CopyInto(normals_, normals);
    MarkModified();
}

void Mesh::SetColors(std::span<const glm::vec4> colors) {
    CopyInto(colors_, colors);
    MarkModified();
}

void Mesh::SetUv0(std::span<const glm::vec2> uv) {
    CopyInto(uv0_, uv);
    MarkModified();
}

void Mesh::SetUv1(std::span<const glm::vec4> uv) {
    CopyInto(uv1_, uv);
    MarkModified();
}

void Mesh::SetTriangles(std::span<const int> triangles) {
    for (const int index : triangles) {
        // The sign is tested before the cast, since a negative index would wrap to a huge unsigned
        // value. With 4 vertices, 3 passes and 4 throws.
        if (index < 0 || static_cast<std::size_t>(index) >= vertices_.size()) {
            throw std::out_of_range("Mesh " + name_ + ": triangle index " + std::to_string(index) +
                                    " outside its " + std::to_string(vertices_.size()) + " vertices");
        }
    }
    // Reached only once every index has passed, so a throw leaves the old triangles and version in
    // place.
    triangles_.assign(triangles.begin(), triangles.end());
    MarkModified();
}

void Mesh::SetTriangles(std::span<const std::uint32_t> triangles) {
    for (const auto index : triangles) {
        if (index >= vertices_.size()) {
            throw std::out_of_range("Mesh " + name_ + ": triangle index " + std::to_string(index) +
                                    " outside its " + std::to_string(vertices_.size()) + " vertices");
        }
    }
    triangles_.assign(triangles.begin(), triangles.end());
    MarkModified();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    colors_.clear();
    uv0_.clear();
    uv1_.clear();
    triangles_.clear();
    bounds_ = Bounds{};
    MarkModified();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds{};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box: x values 5 and 7 give 5 to 7,
    // not 0 to 7.
    glm::vec3 min = vertices_.front();
    glm::vec3 max = vertices_.front();
    for (const auto& v : vertices_) {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
    bounds_ = Bounds::FromMinMax(min, max);
}

}  // namespace Quorvel::Engine
