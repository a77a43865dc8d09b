/*
 * Finds the mesh through the filter on the same object at each call, so a swapped mesh shows up at
 * once, and derives world bounds from it.
 */
#include "engine/Render/MeshRenderer.h"

#include "engine/Render/BoundsMath.h"
#include "engine/Scene/GameObject.h"

namespace Quorvel::Engine {

Mesh* MeshRenderer::GetMesh() const {
    if (!HasGameObject()) {
        return nullptr;
    }
    auto* filter = GetGameObject().GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh().get() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = GetMesh();
    if (!mesh) {
        // Without a mesh the bounds shrink to a point at the object.
        return Bounds{GetGameObject().GetTransform().Position(), glm::vec3(0.0f)};
    }
    return TransformBounds(GetGameObject().GetTransform().LocalToWorldMatrix(), mesh->GetBounds());
}

}  // namespace Quorvel::Engine
