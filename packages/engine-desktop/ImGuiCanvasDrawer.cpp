/*
 * Turns a built UI frame into ImGui draw commands. Draw builds the frame for the current screen
 * size and passes its quads to Emit with ImGui's background list. Emit walks them in order, since
 * later quads paint over earlier ones, and changes the clip rectangle only where neighbouring
 * quads differ in it.
 */
#include "ImGuiCanvasDrawer.h"

#include <imgui.h>

#include <cfloat>
#include <cstdint>

#include "GlRenderer.h"
#include "engine/Render/Screen.h"
#include "engine/UI/UiDrawList.h"

namespace Quorvel::Engine::Desktop {

namespace {

ImU32 ToColor(const glm::vec4& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

}  // namespace

void ImGuiCanvasDrawer::Draw(GlRenderer& renderer, float pointScaleX, float pointScaleY) {
    frame_.Build(Screen::Width(), Screen::Height());
    Emit(frame_.DrawList(), *ImGui::GetBackgroundDrawList(), &renderer, static_cast<float>(Screen::Height()),
         pointScaleX, pointScaleY);
}

void ImGuiCanvasDrawer::Emit(const UI::UiDrawList& drawList, ImDrawList& list, GlRenderer* renderer,
                             float screenHeight, float pointScaleX, float pointScaleY) {
    // Screen pixels from the lower-left corner to ImGui's points from the top-left.
    auto at = [&](const glm::vec2& p) {
        // With a height of 1080 and a scale of 0.5, pixel (100, 1080) at the top becomes point
        // (50, 0), and (100, 0) becomes (50, 540).
        return ImVec2(p.x * pointScaleX, (screenHeight - p.y) * pointScaleY);
    };
    int clip = -1;
    for (const UI::UiQuad& q : drawList.Quads) {
        // At most one rectangle of this loop is on ImGui's stack, so the old one is popped before
        // the next is pushed. A negative index means unclipped.
        if (q.Clip != clip) {
            if (clip >= 0) {
                list.PopClipRect();
            }
            clip = q.Clip;
            if (clip >= 0) {
                const Geometry::Rect& r = drawList.Clips[static_cast<std::size_t>(clip)];
                // The flip in y makes YMax the smaller coordinate, so ImGui gets the upper-left
                // corner first.
                list.PushClipRect(at({r.x, r.YMax()}), at({r.XMax(), r.y}), true);
            }
        }
        const ImU32 color = ToColor(q.Color);
        if (q.FallbackText >= 0) {
            const UI::UiFallbackText& text = drawList.Texts[static_cast<std::size_t>(q.FallbackText)];
            ImFont* font = ImGui::GetFont();
            const float size = text.PixelSize * pointScaleY;
            const char* begin = text.Text.data();
            const char* end = begin + text.Text.size();
            const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, begin, end);
            const ImVec2 topLeft = at({text.Box.x, text.Box.YMax()});
            const ImVec2 bottomRight = at({text.Box.XMax(), text.Box.y});
            // The free space is split by the alignment: a 40 wide text in a 100 wide box at 0.5
            // starts 30 in. Vertical alignment counts from the bottom, hence the 1 - y.
            const ImVec2 pos(topLeft.x + (bottomRight.x - topLeft.x - extent.x) * text.Alignment.x,
                             topLeft.y + (bottomRight.y - topLeft.y - extent.y) * (1.0f - text.Alignment.y));
            list.AddText(font, size, pos, color, begin, end);
            continue;
        }
        const ImVec2 a = at(q.Corners[0]), b = at(q.Corners[1]), c = at(q.Corners[2]), d = at(q.Corners[3]);
        if (q.Source && renderer) {
            const auto id = reinterpret_cast<ImTextureID>(
                static_cast<std::uintptr_t>(renderer->TextureHandle(*q.Source)));
            list.AddImageQuad(id, a, b, c, d, ImVec2(q.Uv[0].x, q.Uv[0].y), ImVec2(q.Uv[1].x, q.Uv[1].y),
                              ImVec2(q.Uv[2].x, q.Uv[2].y), ImVec2(q.Uv[3].x, q.Uv[3].y), color);
        } else {
            list.AddQuadFilled(a, b, c, d, color);
        }
    }
    // The last quad's rectangle is still pushed here and must go, or ImGui's clip stack stays
    // unbalanced.
    if (clip >= 0) {
        list.PopClipRect();
    }
}

}  // namespace Quorvel::Engine::Desktop
