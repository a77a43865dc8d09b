#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/UI/UiDrawList.h"
#include "geometry/Rect.h"

namespace Quorvel::Engine {
class Camera;
class GameObject;
}  // namespace Quorvel::Engine

namespace Quorvel::Engine::UI {

class Canvas;
class Graphic;

// One pass over the live canvases in drawing order (sorting layer, then sorting order; inside
// a canvas parents before children, siblings in order): it lays every active node out
// (anchors, layout groups, scroll views' clamping), lists the raycast targets the pointer can
// hit and builds the draw list. Nodes below an inactive object, and graphics that are
// disabled, are left out; a canvas group that does not block raycasts leaves its subtree out
// of the hit list; a rect mask clips drawing and hits to its rectangle (screen-space canvases).
// World-space canvases are projected through their camera and left out while they face away.
// The event system builds one before it hits, the desktop drawer one before it draws. The
// storage is kept between builds: a steady frame allocates nothing. Main thread only.
class UiFrame {
public:
    // Draw: layout, hit list and draw list (the drawer's frame). Input: layout and hit list,
    // refreshing the controls' states on the way (the event system's frame). Hits: layout and
    // hit list only (questions about what lies under a point).
    enum class Pass { Draw, Input, Hits };
    void Build(int screenWidth, int screenHeight, Pass pass = Pass::Draw);

    const UiDrawList& DrawList() const { return drawList_; }
    // The topmost raycast target whose quad holds the screen point (pixels from the
    // lower-left corner) and no mask clips there, with its canvas's scale; nullptr if none.
    Graphic* Raycast(const glm::vec2& screenPoint, float* scale = nullptr) const;
    int ScreenWidth() const { return width_; }
    int ScreenHeight() const { return height_; }

private:
    struct Target {
        Graphic* Hit;
        glm::vec2 Corners[4];
        int Clip;
        float Scale;
        Geometry::Rect Layout;
    };
    struct Visit;
    void VisitCanvas(Canvas& canvas, Camera* camera);

    int width_ = 0;
    int height_ = 0;
    Pass pass_ = Pass::Draw;
    UiDrawList drawList_;
    std::vector<Target> targets_;
    QuadSink sink_{drawList_.Quads, drawList_.Texts};
    std::vector<Canvas*> canvases_;
};

}  // namespace Quorvel::Engine::UI
