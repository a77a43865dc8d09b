#pragma once

#include <memory>

#include "engine/Render/Mesh.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Component.h"

namespace Quorvel::Engine {

// Holds the mesh its object shows; the mesh may be shared by several objects.
class MeshFilter final : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}

    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    std::shared_ptr<Mesh> mesh_;
};

// Draws the mesh of the MeshFilter on the same object.
class MeshRenderer final : public Renderer {
public:
    Kind GetKind() const override { return Kind::Mesh; }
    Bounds WorldBounds() const override;
    // The sibling filter's mesh, or nullptr.
    Mesh* GetMesh() const;
};

}  // namespace Quorvel::Engine
