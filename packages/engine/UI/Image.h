#pragma once

#include <memory>

#include "engine/Render/Sprite.h"
#include "engine/UI/Graphic.h"

namespace Quorvel::Engine::UI {

// A sprite (or a plain colour without one) filling its node's rectangle; FillAmount cuts it
// from the left (progress bars, cooldowns), 1 showing all of it. A radial image is a plain ring
// (or a disc) in the rectangle, FillAmount of a turn of it drawn clockwise from the object's
// right-hand side turned by its rotation about z (the arcs of a circle of buttons).
class Image final : public Graphic {
public:
    enum class FillMethod { Horizontal, Radial };

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    float FillAmount() const { return fill_; }
    // Clamped to 0..1; NaN counts as 0.
    void SetFillAmount(float amount) { fill_ = amount > 0.0f ? (amount < 1.0f ? amount : 1.0f) : 0.0f; }

    FillMethod Fill() const { return method_; }
    // `thickness` 0 draws a disc; a negative thickness counts as 0.
    void SetRadialFill(float thickness) {
        method_ = FillMethod::Radial;
        thickness_ = thickness > 0.0f ? thickness : 0.0f;
    }

    void Populate(QuadSink& sink, const Geometry::Rect& rect, const glm::vec4& color) override;

private:
    void PopulateRing(QuadSink& sink, const Geometry::Rect& rect, const glm::vec4& color) const;

    FillMethod method_ = FillMethod::Horizontal;
    float thickness_ = 0.0f;
    std::shared_ptr<const Sprite> sprite_;
    float fill_ = 1.0f;
};

}  // namespace Quorvel::Engine::UI
