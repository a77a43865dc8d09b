#include "ImGuiCanvasDrawer.h"

#include <imgui.h>

#include <glm/geometric.hpp>

#include "GlRenderer.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectTransform.h"

namespace Quorvel::Engine::Desktop {

namespace {

ImU32 ToColor(const glm::vec4& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

}  // namespace

void ImGuiCanvasDrawer::Draw(GlRenderer& renderer, float pointScaleX, float pointScaleY) {
    ImDrawList* list = ImGui::GetBackgroundDrawList();
    Camera* camera = Camera::Main();
    const float screenHeight = static_cast<float>(Screen::Height());
    const float screenWidth = static_cast<float>(Screen::Width());
    for (UI::Canvas* canvas : UI::Canvas::AllCanvases()) {
        const bool world = canvas->Mode() == UI::Canvas::RenderMode::WorldSpace;
        if (world && (!camera || !canvas->IsFacing(*camera))) {
            continue;
        }
        // A layout point in ImGui's coordinates (points from the top-left corner).
        auto toScreen = [&](float x, float y) {
            glm::vec2 pixel;
            if (world) {
                const glm::vec3 p = camera->WorldToScreenPoint(canvas->LayoutToWorld({x, y}));
                pixel = glm::vec2(p.x, p.y);
            } else {
                pixel = glm::vec2(screenWidth * 0.5f + x, screenHeight * 0.5f + y);
            }
            return ImVec2(pixel.x * pointScaleX, (screenHeight - pixel.y) * pointScaleY);
        };
        graphics_.clear();
        canvas->GetGameObject().GetComponentsInChildren<UI::Graphic>(graphics_);
        for (UI::Graphic* graphic : graphics_) {
            if (!graphic->IsActiveAndEnabled()) {
                continue;
            }
            const auto* rect = graphic->GetGameObject().GetComponent<UI::RectTransform>();
            if (!rect) {
                continue;
            }
            const Geometry::Rect r = rect->LayoutRect();
            const ImU32 color = ToColor(graphic->Color());
            if (auto* image = dynamic_cast<UI::Image*>(graphic)) {
                const float fill = image->FillAmount();
                if (fill <= 0.0f) {
                    continue;
                }
                const float right = r.x + r.width * fill;
                const ImVec2 a = toScreen(r.x, r.y), b = toScreen(right, r.y),
                             c = toScreen(right, r.y + r.height), d = toScreen(r.x, r.y + r.height);
                const auto& sprite = image->GetSprite();
                if (sprite && sprite->SourceTexture) {
                    const glm::vec4 uv = sprite->UvRect;
                    const float u1 = uv.x + uv.z * fill;
                    const auto id = reinterpret_cast<ImTextureID>(
                        static_cast<std::uintptr_t>(renderer.TextureHandle(*sprite->SourceTexture)));
                    list->AddImageQuad(id, a, b, c, d, ImVec2(uv.x, uv.y), ImVec2(u1, uv.y),
                                       ImVec2(u1, uv.y + uv.w), ImVec2(uv.x, uv.y + uv.w), color);
                } else {
                    list->AddQuadFilled(a, b, c, d, color);
                }
            } else if (auto* text = dynamic_cast<UI::Text*>(graphic)) {
                const auto& font = text->GetFont();
                if (!font || !font->Atlas() || text->GetText().empty()) {
                    continue;
                }
                const float scale = text->FontSize() / font->PixelHeight();
                const std::string& s = text->GetText();
                float penX = r.x + (r.width - font->MeasureWidth(s) * scale) * 0.5f;
                const float baseline = r.y + (r.height - font->Ascent() * scale) * 0.5f;
                const auto id = reinterpret_cast<ImTextureID>(
                    static_cast<std::uintptr_t>(renderer.TextureHandle(*font->Atlas())));
                for (std::size_t i = 0; i < s.size();) {
                    const auto* glyph = font->Find(UI::Font::NextCodePoint(s, i));
                    if (!glyph) {
                        continue;
                    }
                    const float x0 = penX + glyph->Offset.x * scale, y0 = baseline + glyph->Offset.y * scale;
                    const float x1 = x0 + glyph->Size.x * scale, y1 = y0 + glyph->Size.y * scale;
                    const glm::vec4 uv = glyph->UvRect;
                    list->AddImageQuad(id, toScreen(x0, y0), toScreen(x1, y0), toScreen(x1, y1),
                                       toScreen(x0, y1), ImVec2(uv.x, uv.y), ImVec2(uv.x + uv.z, uv.y),
                                       ImVec2(uv.x + uv.z, uv.y + uv.w), ImVec2(uv.x, uv.y + uv.w), color);
                    penX += glyph->Advance * scale;
                }
            }
        }
    }
}

}  // namespace Quorvel::Engine::Desktop
