#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Render/LiveList.h"
#include "engine/Scene/Component.h"
#include "geometry/Rect.h"

namespace Quorvel::Engine {
class Camera;
}

namespace Quorvel::Engine::UI {

// The root of a tree of UI nodes (RectTransform). A screen-space canvas lays its nodes out
// over the whole screen (origin at the screen's centre) in pixels, or in the units of a
// reference resolution scaled to the screen; a world-space canvas lays them out in its
// object's X-Y plane, one unit of the layout being one unit of the object's space, so the
// object's scale sizes the whole canvas, and is seen through its world camera (the main
// camera when none is set). Enabled canvases on live objects are in AllCanvases, by sorting
// layer and then sorting order (drawn first to last, hit last to first); a canvas inside
// another canvas's tree is drawn as its own root. Screens own their canvases; the UI frame
// reads them. Main thread only.
class Canvas final : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    explicit Canvas(RenderMode mode = RenderMode::ScreenSpaceOverlay) : mode_(mode) {}
    RenderMode Mode() const { return mode_; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    // Layers draw in ascending order, each below the next whatever the sorting orders.
    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer);

    // The camera a world-space canvas is seen through; nullptr (or a destroyed camera)
    // means the main camera.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);

    // Screen-space layout in units of this resolution, scaled to the screen by the width's
    // and the height's ratios blended logarithmically (0 matches the width, 1 the height).
    // A size without area (the default) lays out in pixels.
    void SetReferenceResolution(const glm::vec2& size, float matchWidthOrHeight = 0.5f);
    // Pixels per layout unit on a screen of this size (1 for world-space canvases).
    float ScaleFactor(int screenWidth, int screenHeight) const;
    // The canvas's own rectangle in its layout: the screen (in layout units) around the
    // origin for a screen-space canvas; a world-space canvas's RectTransform rectangle, or
    // an empty rectangle at the origin without one.
    Geometry::Rect LayoutRect(int screenWidth, int screenHeight) const;

    // A point of the layout in world space (world-space canvases).
    glm::vec3 LayoutToWorld(const glm::vec2& point) const;
    // Whether the camera sees its face: always for a screen-space canvas; for a world-space
    // one, only from in front (from behind it is neither drawn nor hit).
    bool IsFacing(const Camera& camera) const;

    static const std::vector<Canvas*>& AllCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode mode_;
    int sortingOrder_ = 0;
    int sortingLayer_ = 0;
    std::weak_ptr<Component> worldCamera_;
    glm::vec2 referenceResolution_{0.0f};
    float match_ = 0.5f;
    LiveList<Canvas>::Membership live_;
};

}  // namespace Quorvel::Engine::UI
