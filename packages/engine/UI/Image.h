#pragma once

#include <memory>

#include "engine/Render/Sprite.h"
#include "engine/UI/Graphic.h"

namespace Quorvel::Engine::UI {

// A sprite (or a plain colour without one) filling its node's rectangle; FillAmount cuts it
// from the left (progress bars, cooldowns), 1 showing all of it.
class Image final : public Graphic {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    float FillAmount() const { return fill_; }
    // Clamped to 0..1; NaN counts as 0.
    void SetFillAmount(float amount) { fill_ = amount > 0.0f ? (amount < 1.0f ? amount : 1.0f) : 0.0f; }

    void Populate(QuadSink& sink, const Geometry::Rect& rect, const glm::vec4& color) override;

private:
    std::shared_ptr<const Sprite> sprite_;
    float fill_ = 1.0f;
};

}  // namespace Quorvel::Engine::UI
