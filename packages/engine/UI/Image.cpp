/*
 * Turns an image's fill state into quads for the sink. Populate adds either one rectangle cut from
 * the left or, for a radial fill, hands over to PopulateRing, which approximates an arc with short
 * quads. Neither keeps anything between calls.
 */
#include "engine/UI/Image.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/Scene/GameObject.h"
#include "engine/UI/UiDrawList.h"

namespace Quorvel::Engine::UI {

void Image::Populate(QuadSink& sink, const Geometry::Rect& rect, const glm::vec4& color) {
    if (fill_ <= 0.0f) {
        return;
    }
    if (method_ == FillMethod::Radial) {
        PopulateRing(sink, rect, color);
        return;
    }
    // Rectangle and texture width shrink by the same factor, so the sprite is cut rather than
    // squeezed: at fill 0.25 a 200-wide rectangle draws 50 wide with a quarter of uv.z.
    const Geometry::Rect shown{rect.x, rect.y, rect.width * fill_, rect.height};
    if (sprite_ && sprite_->SourceTexture) {
        const glm::vec4 uv = sprite_->UvRect;
        sink.AddRect(shown, glm::vec4(uv.x, uv.y, uv.z * fill_, uv.w), color, sprite_->SourceTexture.get());
    } else {
        sink.AddRect(shown, glm::vec4(0.0f, 0.0f, 1.0f, 1.0f), color, nullptr);
    }
}

void Image::PopulateRing(QuadSink& sink, const Geometry::Rect& rect, const glm::vec4& color) const {
    constexpr float Pi = 3.14159265358979f;
    // Segments per whole turn: smooth at the sizes screens use.
    constexpr int SegmentsPerTurn = 96;
    const glm::vec2 centre(rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f);
    const float outer = std::max(0.0f, std::min(rect.width, rect.height) * 0.5f);
    // Thickness 0 stands for the whole radius, a disc. In a 100 by 60 rectangle outer is 30, and
    // thickness 10 gives inner 20.
    const float inner = std::max(0.0f, outer - (thickness_ > 0.0f ? thickness_ : outer));
    const float start =
        HasGameObject() ? glm::eulerAngles(GetGameObject().GetTransform().Rotation()).z : 0.0f;
    const float span = fill_ * 2.0f * Pi;
    const int segments = std::max(1, static_cast<int>(std::ceil(fill_ * SegmentsPerTurn)));
    const auto at = [&centre](float radius, float angle) {
        return centre + radius * glm::vec2(std::cos(angle), std::sin(angle));
    };
    const glm::vec2 uv[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    for (int k = 0; k < segments; ++k) {
        // Subtracting turns clockwise where y points up.
        const float from = start - span * static_cast<float>(k) / static_cast<float>(segments);
        const float to = start - span * static_cast<float>(k + 1) / static_cast<float>(segments);
        const glm::vec2 corners[4] = {at(inner, to), at(outer, to), at(outer, from), at(inner, from)};
        sink.AddQuad(corners, uv, color, nullptr);
    }
}

}  // namespace Quorvel::Engine::UI
