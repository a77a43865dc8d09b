#pragma once

#include "engine/UI/UiFrame.h"

struct ImDrawList;

namespace Quorvel::Engine::UI {
struct UiDrawList;
}

namespace Quorvel::Engine::Desktop {

class GlRenderer;

// Draws the live canvases with Dear ImGui's background draw list, after the 3D frame: a UI
// frame is built from the widget tree (layout, state and rules stay there) and its quads go
// into the draw list as they are, in order, clipped by the scroll views' masks; texts without
// a usable font are drawn with ImGui's own font. `pointScale` turns drawable pixels into
// ImGui's display points. Main thread only.
class ImGuiCanvasDrawer {
public:
    void Draw(GlRenderer& renderer, float pointScaleX, float pointScaleY);
    // Puts a built draw list into an ImGui draw list. Without a renderer a texture's address
    // stands for its handle (benchmarks, without a window).
    static void Emit(const UI::UiDrawList& drawList, ImDrawList& list, GlRenderer* renderer,
                     float screenHeight, float pointScaleX, float pointScaleY);
    const UI::UiFrame& Frame() const { return frame_; }

private:
    UI::UiFrame frame_;
};

}  // namespace Quorvel::Engine::Desktop
