/*
 * Turns a node's place inside a scroll view into a vertical scroll position, and moves the view
 * there at once or over several frames. The node's rectangle is brought into the viewport's local
 * space, its distance from the view's centre becomes a share of the content's movable length, and
 * that share shifts the current position. The routines measure start and end when called, then
 * hand the movement to one shared coroutine.
 */
#include "UITools/UIExtensions.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"

namespace Quorvel::UITools {

using Engine::UI::RectTransform;
using Engine::UI::ScrollRect;

namespace {

// Less than this much (layout units) beyond the view counts as fitting.
constexpr float MOVABLE_EPSILON = 1e-3f;

// Without a viewport, the scroll view's own object must carry a RectTransform.
const RectTransform& ViewportOf(const ScrollRect& scrollRect) {
    if (auto* viewport = scrollRect.Viewport()) {
        return *viewport;
    }
    return *scrollRect.GetGameObject().GetComponent<RectTransform>();
}

// The node's own rectangle in its local space (its pivot at the origin).
Geometry::Rect LocalRect(const RectTransform& node) {
    const auto rect = node.LayoutRect();
    return {-node.Pivot().x * rect.width, -node.Pivot().y * rect.height, rect.width, rect.height};
}

// Parameters are taken by value because the coroutine outlives the call that made it. A duration
// of 0 or less skips the loop and goes straight to the end position.
Engine::Routine MoveTo(std::weak_ptr<ScrollRect> scrollRect, float from, float to, float duration,
                       Engine::AnimationCurve curve, std::shared_ptr<const Engine::FrameLoop> frames) {
    float sample = 0.0f;
    while (sample < duration) {
        auto view = scrollRect.lock();
        if (!view) {
            co_return;
        }
        view->SetVerticalNormalizedPosition(from + std::clamp(curve.Evaluate(sample / duration), 0.0f, 1.0f) *
                                                       (to - from));
        // Released before the yield, so that the suspended routine does not keep the view alive.
        view.reset();
        co_yield nullptr;
        sample += frames ? frames->DeltaTime() : 0.0f;
    }
    // The loop stops before sampling the curve at its end, so the end position is set exactly
    // here.
    if (auto view = scrollRect.lock()) {
        view->SetVerticalNormalizedPosition(to);
    }
}

}  // namespace

Box UIExtensions::TransformBoundsTo(const RectTransform* source, const RectTransform& target) {
    if (!source) {
        return {};
    }
    const auto rect = source->LayoutRect();
    const auto origin = target.LayoutRect();
    // Subtracting the target's pivot point makes it the origin: a source at x 300, 100 wide,
    // against a target at x 200, 400 wide with pivot 0.5, gives a left edge of 300 - 400 = -100
    // and a centre of -50.
    const glm::vec3 min(rect.x - (origin.x + target.Pivot().x * origin.width),
                        rect.y - (origin.y + target.Pivot().y * origin.height), 0.0f);
    const glm::vec3 extents(rect.width * 0.5f, rect.height * 0.5f, 0.0f);
    return {min + extents, extents};
}

float UIExtensions::NormalizeScrollDistance(const ScrollRect& scrollRect, int axis, float distance) {
    if (axis < 0 || axis > 2) {
        throw std::out_of_range("A scroll axis is 0, 1 or 2, not " + std::to_string(axis));
    }
    const auto& viewport = ViewportOf(scrollRect);
    const glm::vec3 content = TransformBoundsTo(scrollRect.Content(), viewport).Size();
    const auto rect = LocalRect(viewport);
    const glm::vec3 view(rect.width, rect.height, 0.0f);
    // Content that fits the view cannot move: no distance is a share of nothing.
    const float movable = content[axis] - view[axis];
    // With content 1000 high in a view of 400, a distance of 150 gives 150 / 600 = 0.25.
    return movable > MOVABLE_EPSILON ? distance / movable : 0.0f;
}

float UIExtensions::VerticalPositionForCenterOn(const ScrollRect* scrollRect, const RectTransform& target) {
    if (!scrollRect) {
        return 0.0f;
    }
    const auto& viewport = ViewportOf(*scrollRect);
    const auto rect = LocalRect(viewport);
    // Positive when the target lies below the view's centre, which lowers the position: 150 below,
    // with 600 to move, takes 0.8 to 0.55. Near either end the clamp wins and the target stays off
    // centre.
    const float offset = (rect.y + rect.height * 0.5f) - TransformBoundsTo(&target, viewport).Center.y;
    return std::clamp(
        scrollRect->VerticalNormalizedPosition() - NormalizeScrollDistance(*scrollRect, 1, offset), 0.0f,
        1.0f);
}

void UIExtensions::ScrollToCenter(ScrollRect* scrollRect, const RectTransform& target) {
    if (scrollRect) {
        scrollRect->SetVerticalNormalizedPosition(VerticalPositionForCenterOn(scrollRect, target));
    }
}

Engine::Routine UIExtensions::CenterOnChildRoutine(std::weak_ptr<ScrollRect> scrollRect,
                                                   std::weak_ptr<RectTransform> child, float duration,
                                                   Engine::AnimationCurve curve,
                                                   std::shared_ptr<const Engine::FrameLoop> frames) {
    auto view = scrollRect.lock();
    auto target = child.lock();
    if (!view || !target) {
        // With the view or the child gone, this routine has no time to run through and no view to
        // move, so it simply ends.
        return MoveTo({}, 0.0f, 0.0f, 0.0f, {}, nullptr);
    }
    const float from = view->VerticalNormalizedPosition();
    const float to = VerticalPositionForCenterOn(view.get(), *target);
    return MoveTo(std::move(scrollRect), from, to, duration, std::move(curve), std::move(frames));
}

Engine::Routine UIExtensions::ScrollToTopRoutine(std::weak_ptr<ScrollRect> scrollRect, float duration,
                                                 Engine::AnimationCurve curve,
                                                 std::shared_ptr<const Engine::FrameLoop> frames) {
    auto view = scrollRect.lock();
    const float from = view ? view->VerticalNormalizedPosition() : 0.0f;
    return MoveTo(std::move(scrollRect), from, 1.0f, duration, std::move(curve), std::move(frames));
}

}  // namespace Quorvel::UITools
