/*
 * Derives a sprite's world box from its size and its object's matrix; without a sprite the box
 * starts with no size.
 */
#include "engine/Render/SpriteRenderer.h"

#include "engine/Render/BoundsMath.h"
#include "engine/Scene/GameObject.h"

namespace Quorvel::Engine {

Bounds SpriteRenderer::WorldBounds() const {
    const glm::vec2 size = sprite_ ? sprite_->Size : glm::vec2(0.0f);
    // Half the size goes in: a 2 x 1 sprite gives (1, 0.5, 0).
    return TransformBounds(GetGameObject().GetTransform().LocalToWorldMatrix(),
                           Bounds{glm::vec3(0.0f), glm::vec3(size * 0.5f, 0.0f)});
}

}  // namespace Quorvel::Engine
