/*
 * Appends a graphic's quads and fallback texts to the vectors of the frame's draw list. Positions
 * stay in layout space and Clip keeps its default; the UI frame converts the corners and fills in
 * the clip afterwards.
 */
#include "engine/UI/UiDrawList.h"

namespace Quorvel::Engine::UI {

void QuadSink::AddRect(const Geometry::Rect& rect, const glm::vec4& uvRect, const glm::vec4& color,
                       const Texture* texture) {
    UiQuad& q = quads_->emplace_back();
    q.Corners[0] = {rect.x, rect.y};
    q.Corners[1] = {rect.x + rect.width, rect.y};
    q.Corners[2] = {rect.x + rect.width, rect.y + rect.height};
    q.Corners[3] = {rect.x, rect.y + rect.height};
    q.Uv[0] = {uvRect.x, uvRect.y};
    q.Uv[1] = {uvRect.x + uvRect.z, uvRect.y};
    // z and w are a size, not a far corner: {0.25, 0.5, 0.25, 0.5} puts this corner at (0.5, 1.0).
    q.Uv[2] = {uvRect.x + uvRect.z, uvRect.y + uvRect.w};
    q.Uv[3] = {uvRect.x, uvRect.y + uvRect.w};
    q.Color = color;
    q.Source = texture;
}

void QuadSink::AddQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&uv)[4], const glm::vec4& color,
                       const Texture* texture) {
    UiQuad& q = quads_->emplace_back();
    for (int i = 0; i < 4; ++i) {
        q.Corners[i] = corners[i];
        q.Uv[i] = uv[i];
    }
    q.Color = color;
    q.Source = texture;
}

void QuadSink::AddFallbackText(std::string_view text, const Geometry::Rect& box, float size,
                               glm::vec2 alignment, const glm::vec4& color) {
    UiQuad& q = quads_->emplace_back();
    q.Corners[0] = {box.x, box.y};
    q.Corners[1] = {box.x + box.width, box.y};
    q.Corners[2] = {box.x + box.width, box.y + box.height};
    q.Corners[3] = {box.x, box.y + box.height};
    q.Color = color;
    // Taken before the push, so it is the index of the text about to be added: with two texts
    // stored it is 2. The quad holds the text's place in the drawing order.
    q.FallbackText = static_cast<int>(texts_->size());
    texts_->push_back(UiFallbackText{text, box, size, alignment});
}

}  // namespace Quorvel::Engine::UI
