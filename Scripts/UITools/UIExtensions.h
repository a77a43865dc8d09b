#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/Animation/AnimationCurve.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Frame/Routine.h"

namespace Quorvel::Engine::UI {
class RectTransform;
class ScrollRect;
}  // namespace Quorvel::Engine::UI

namespace Quorvel::UITools {

// An axis-aligned box by its centre and half extents.
struct Box {
    glm::vec3 Center{0.0f};
    glm::vec3 Extents{0.0f};
    glm::vec3 Size() const { return Extents * 2.0f; }
};

// Helpers of vertical scroll views: the position that centres a child in the view, and
// animations towards it or to the top. Positions are vertical normalized positions: 0 shows
// the content's bottom, 1 its top. The viewport is the scroll view's viewport, or its own
// rectangle without one.
struct UIExtensions {
    // The source's rectangle in the local space of `target` (the target's pivot at the origin);
    // an empty box at the origin without a source.
    static Box TransformBoundsTo(const Engine::UI::RectTransform* source,
                                 const Engine::UI::RectTransform& target);
    // `distance` (layout units) as a share of how far the content can move on the axis (0
    // horizontal, 1 vertical, 2 depth): 0 for content that fits the view; std::out_of_range
    // for another axis.
    static float NormalizeScrollDistance(const Engine::UI::ScrollRect& scrollRect, int axis, float distance);
    // The position that centres `target` in the viewport, clamped to 0..1; 0 without a scroll view.
    static float VerticalPositionForCenterOn(const Engine::UI::ScrollRect* scrollRect,
                                             const Engine::UI::RectTransform& target);
    static void ScrollToCenter(Engine::UI::ScrollRect* scrollRect, const Engine::UI::RectTransform& target);

    // Moves the view to centre the child (the end position is taken once, at the start) over
    // `duration` seconds of frame time along the curve; the components are held weakly.
    static Engine::Routine CenterOnChildRoutine(std::weak_ptr<Engine::UI::ScrollRect> scrollRect,
                                                std::weak_ptr<Engine::UI::RectTransform> child,
                                                float duration, Engine::AnimationCurve curve,
                                                std::shared_ptr<const Engine::FrameLoop> frames);
    static Engine::Routine ScrollToTopRoutine(std::weak_ptr<Engine::UI::ScrollRect> scrollRect,
                                              float duration, Engine::AnimationCurve curve,
                                              std::shared_ptr<const Engine::FrameLoop> frames);
};

}  // namespace Quorvel::UITools
