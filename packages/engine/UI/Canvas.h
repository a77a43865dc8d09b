#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Render/LiveList.h"
#include "engine/Scene/Component.h"

namespace Quorvel::Engine {
class Camera;
}

namespace Quorvel::Engine::UI {

// The root of a tree of UI elements. A screen-space canvas lays its elements out in
// pixels over the whole screen (origin at the screen's centre); a world-space canvas lays
// them out in its object's X-Y plane, one unit of the layout being one unit of the
// object's space, so the object's scale sizes the whole canvas. Enabled canvases on live
// objects are in AllCanvases, by sorting order (drawn first to last). Main thread only.
class Canvas final : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    explicit Canvas(RenderMode mode = RenderMode::ScreenSpaceOverlay) : mode_(mode) {}
    RenderMode Mode() const { return mode_; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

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
    LiveList<Canvas>::Membership live_;
};

}  // namespace Quorvel::Engine::UI
