#include "engine/UI/Image.h"

#include "engine/UI/UiDrawList.h"

namespace Quorvel::Engine::UI {

void Image::Populate(QuadSink& sink, const Geometry::Rect& rect, const glm::vec4& color) {
    if (fill_ <= 0.0f) {
        return;
    }
    const Geometry::Rect shown{rect.x, rect.y, rect.width * fill_, rect.height};
    if (sprite_ && sprite_->SourceTexture) {
        const glm::vec4 uv = sprite_->UvRect;
        sink.AddRect(shown, glm::vec4(uv.x, uv.y, uv.z * fill_, uv.w), color, sprite_->SourceTexture.get());
    } else {
        sink.AddRect(shown, glm::vec4(0.0f, 0.0f, 1.0f, 1.0f), color, nullptr);
    }
}

}  // namespace Quorvel::Engine::UI
