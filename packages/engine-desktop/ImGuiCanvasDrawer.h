#pragma once

#include <vector>

namespace Quorvel::Engine::UI {
class Graphic;
}

namespace Quorvel::Engine::Desktop {

class GlRenderer;

// Draws the live canvases with Dear ImGui's draw lists, after the 3D frame: screen-space
// canvases over the whole screen, world-space ones projected through the main camera and
// left out while they face away from it (the far side of the globe). `pointScale` turns
// drawable pixels into ImGui's display points.
class ImGuiCanvasDrawer {
public:
    void Draw(GlRenderer& renderer, float pointScaleX, float pointScaleY);

private:
    std::vector<UI::Graphic*> graphics_;
};

}  // namespace Quorvel::Engine::Desktop
