#pragma once

#include <memory>

#include <glm/vec4.hpp>

#include "engine/Render/Renderer.h"
#include "engine/Render/Sprite.h"

namespace Quorvel::Engine {

// Draws a sprite as a quad in its object's X-Y plane, centred on the object, tinted by Color.
class SpriteRenderer final : public Renderer {
public:
    Kind GetKind() const override { return Kind::Sprite; }
    Bounds WorldBounds() const override;

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    const glm::vec4& Color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }

private:
    std::shared_ptr<const Sprite> sprite_;
    glm::vec4 color_{1.0f};
};

}  // namespace Quorvel::Engine
