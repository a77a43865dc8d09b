/*
 * Runs ImGui without a window to turn UI quads into vertices that can be counted. Emit sends a
 * draw list through ImGuiCanvasDrawer, while Keep converts the quads once and FillKept replays
 * them with plain ImGui calls. Both routes append to the background draw list of the single frame
 * opened in the constructor, so Reset must come between runs that are to be counted separately.
 */
#include "HeadlessDrawList.h"

#include <imgui.h>

#include "ImGuiCanvasDrawer.h"
#include "engine/UI/UiDrawList.h"

namespace Quorvel::Engine::Desktop {

// A quad already in ImGui's own types, so FillKept has no conversion left to do.
struct HeadlessDrawList::Quad {
    ImVec2 p[4];
    ImVec2 uv[4];
    ImU32 color;
    ImTextureID texture;
};

HeadlessDrawList::HeadlessDrawList(int width, int height) : height_(height) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    // Keeps ImGui from reading or writing a settings file.
    io.IniFilename = nullptr;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // Asking for the pixels builds the font atlas, which NewFrame requires; the pixels themselves
    // are not used.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    ImGui::NewFrame();
}

HeadlessDrawList::~HeadlessDrawList() {
    ImGui::DestroyContext();
}

void HeadlessDrawList::Reset() {
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    list._ResetForNewFrame();
    // The reset empties the texture and clip stacks too, so both need a base entry again before
    // anything is drawn.
    list.PushTextureID(ImGui::GetIO().Fonts->TexID);
    list.PushClipRectFullScreen();
}

void HeadlessDrawList::Emit(const UI::UiDrawList& drawList) {
    ImGuiCanvasDrawer::Emit(drawList, *ImGui::GetBackgroundDrawList(), nullptr, static_cast<float>(height_), 1.0f,
                            1.0f);
}

void HeadlessDrawList::Keep(const UI::UiDrawList& drawList) {
    kept_.clear();
    for (const UI::UiQuad& q : drawList.Quads) {
        Quad out{};
        for (int i = 0; i < 4; ++i) {
            // UI corners count y upwards and ImGui counts it downwards: at height 600, y 100
            // becomes 500.
            out.p[i] = ImVec2(q.Corners[i].x, static_cast<float>(height_) - q.Corners[i].y);
            out.uv[i] = ImVec2(q.Uv[i].x, q.Uv[i].y);
        }
        out.color = ImGui::ColorConvertFloat4ToU32(ImVec4(q.Color.r, q.Color.g, q.Color.b, q.Color.a));
        out.texture = reinterpret_cast<ImTextureID>(const_cast<Texture*>(q.Source));
        kept_.push_back(out);
    }
}

void HeadlessDrawList::FillKept() {
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    for (const Quad& q : kept_) {
        // Quads without a texture are drawn as a plain fill and their uv is ignored. ImGui adds no
        // vertices for a fully transparent colour on either path.
        if (q.texture) {
            list.AddImageQuad(q.texture, q.p[0], q.p[1], q.p[2], q.p[3], q.uv[0], q.uv[1], q.uv[2], q.uv[3], q.color);
        } else {
            list.AddQuadFilled(q.p[0], q.p[1], q.p[2], q.p[3], q.color);
        }
    }
}

int HeadlessDrawList::VertexCount() const {
    return ImGui::GetBackgroundDrawList()->VtxBuffer.Size;
}

}  // namespace Quorvel::Engine::Desktop
