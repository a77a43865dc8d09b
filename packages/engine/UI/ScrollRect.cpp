/*
 * Scrolls by shifting the content node's anchored position against a viewport. Dragging, the wheel
 * and setting a normalized position all end in MoveBy, which drops axes with nothing hidden,
 * clamps, and reports a change only if the content really moved. Rectangles are measured afresh
 * for each operation, so a changed content size is taken into account. Content and viewport are
 * held weakly and may vanish at any time, so they are looked up again on each use.
 */
#include "engine/UI/ScrollRect.h"

#include <cmath>

#include "engine/Scene/GameObject.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/RectTransform.h"
#include "logging/QuorLog.h"

namespace Quorvel::Engine::UI {

namespace {

float Min(const Geometry::Rect& r, int axis) {
    return axis == 0 ? r.x : r.y;
}
float Length(const Geometry::Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}

// Content no longer than the viewport cannot move: there is nothing hidden to normalize by.
constexpr float Fits = 1e-4f;

}  // namespace

RectTransform* ScrollRect::Content() const {
    auto c = content_.lock();
    // An object can be marked destroyed while something still holds it, so locking alone is not
    // enough. The cast holds because SetContent accepts nothing but a RectTransform.
    return c && !c->IsDestroyed() ? static_cast<RectTransform*>(c.get()) : nullptr;
}

void ScrollRect::SetContent(RectTransform* content) {
    content_ = content ? content->weak_from_this() : std::weak_ptr<Component>();
}

// Without a live viewport of its own, the scroll view's node serves as one.
RectTransform* ScrollRect::Viewport() const {
    auto v = viewport_.lock();
    if (v && !v->IsDestroyed()) {
        return static_cast<RectTransform*>(v.get());
    }
    return HasGameObject() ? GetGameObject().GetComponent<RectTransform>() : nullptr;
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport ? viewport->weak_from_this() : std::weak_ptr<Component>();
}

void ScrollRect::SetScrollSensitivity(float units) {
    if (!std::isfinite(units)) {
        Utilities::Logging::QuorLog::Error("A scroll view's sensitivity is not a number; it stays " +
                                           std::to_string(sensitivity_));
        return;
    }
    sensitivity_ = units;
}

Geometry::Rect ScrollRect::ContentRect() const {
    RectTransform* content = Content();
    if (!content) {
        return Geometry::Rect{};
    }
    // Fits the content before measuring, so children added or removed since the last frame already
    // count in its length.
    if (auto* layout = content->GetGameObject().GetComponent<LayoutGroup>();
        layout && layout->Enabled() && layout->FitContent()) {
        layout->Fit(*content);
    }
    return content->LayoutRect();
}

Geometry::Rect ScrollRect::ViewportRect() const {
    RectTransform* viewport = Viewport();
    return viewport ? viewport->LayoutRect() : Geometry::Rect{};
}

// 0 shows the left or lower end, 1 the right or upper. Content 500 long starting at -100, in a
// viewport of 200 starting at 0, hides 300 and gives 100 / 300, about 0.33. Content that fits
// yields only 0 or 1.
glm::vec2 ScrollRect::NormalizedPosition() const {
    const Geometry::Rect c = ContentRect(), v = ViewportRect();
    glm::vec2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = Length(c, axis) - Length(v, axis);
        if (hidden <= Fits) {
            result[axis] = Min(v, axis) > Min(c, axis) ? 1.0f : 0.0f;
        } else {
            result[axis] = (Min(v, axis) - Min(c, axis)) / hidden;
        }
    }
    return result;
}

// Converts a distance, not a position: with 300 hidden, 30 units are 0.1. The result is not
// clamped, and is 0 when nothing is hidden.
float ScrollRect::NormalizeDistance(int axis, float distance) const {
    if (axis != 0 && axis != 1) {
        Utilities::Logging::QuorLog::Error("A scroll view has no axis " + std::to_string(axis));
        return 0.0f;
    }
    const float hidden = Length(ContentRect(), axis) - Length(ViewportRect(), axis);
    return hidden > Fits && std::isfinite(distance) ? distance / hidden : 0.0f;
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    RectTransform* content = Content();
    if (!content || (axis != 0 && axis != 1) || std::isnan(value)) {
        return;
    }
    // Infinities end up at 0 or 1 here; NaN was refused above because it would pass both
    // comparisons unchanged.
    value = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    const Geometry::Rect c = ContentRect(), v = ViewportRect();
    const float hidden = Length(c, axis) - Length(v, axis);
    if (hidden <= Fits) {
        return;
    }
    // The inverse of NormalizedPosition: with 300 hidden and the viewport at 0, a value of 0.5
    // puts the content's start at -150.
    const float wanted = Min(v, axis) - value * hidden;
    glm::vec2 offset(0.0f);
    offset[axis] = wanted - Min(c, axis);
    MoveBy(offset);
}

// Keeps longer content covering the viewport, pulling back whichever edge has come inside. Both
// edges cannot be inside at once, as the content is the longer of the two. No change event is
// raised from here.
void ScrollRect::Clamp() {
    RectTransform* content = Content();
    if (!content) {
        return;
    }
    const Geometry::Rect c = ContentRect(), v = ViewportRect();
    glm::vec2 offset(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        if (Length(c, axis) - Length(v, axis) <= Fits) {
            continue;  // it fits: it stays where it was put
        }
        const float low = Min(c, axis), high = low + Length(c, axis);
        const float viewLow = Min(v, axis), viewHigh = viewLow + Length(v, axis);
        if (low > viewLow) {
            offset[axis] = viewLow - low;
        } else if (high < viewHigh) {
            offset[axis] = viewHigh - high;
        }
    }
    if (offset != glm::vec2(0.0f)) {
        // An anchored position moves the rectangle one to one, so the measured gap can be added
        // directly.
        content->SetAnchoredPosition(content->AnchoredPosition() + offset);
    }
}

// Returns whether the content ended up somewhere else.
bool ScrollRect::MoveBy(glm::vec2 offset) {
    RectTransform* content = Content();
    if (!content) {
        return false;
    }
    const Geometry::Rect c = ContentRect(), v = ViewportRect();
    for (int axis = 0; axis < 2; ++axis) {
        if (Length(c, axis) - Length(v, axis) <= Fits || !std::isfinite(offset[axis])) {
            offset[axis] = 0.0f;
        }
    }
    const glm::vec2 before = content->AnchoredPosition();
    content->SetAnchoredPosition(before + offset);
    Clamp();
    // Compared after clamping, so pushing against an end counts as no move and raises no event.
    if (content->AnchoredPosition() == before) {
        return false;
    }
    valueChanged_.Raise(NormalizedPosition());
    return true;
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
    dragStarted_.Raise();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    // Divides by the scale to get layout units: a delta of 10 at scale 2 moves the content by 5. A
    // scale that is not positive is treated as 1.
    const glm::vec2 delta = event.Delta / (event.Scale > 0.0f ? event.Scale : 1.0f);
    MoveBy(glm::vec2(horizontal_ ? delta.x : 0.0f, vertical_ ? delta.y : 0.0f));
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    dragEnded_.Raise();
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    const float amount = event.Scroll * sensitivity_;
    // Raised for each wheel event before the content moves, even if it then cannot move.
    wheelScrolled_.Raise();
    // When both directions are on, the wheel drives only the vertical one.
    if (vertical_) {
        // Turned away from the player: towards the top.
        MoveBy(glm::vec2(0.0f, -amount));
    } else if (horizontal_) {
        MoveBy(glm::vec2(amount, 0.0f));
    }
}

}  // namespace Quorvel::Engine::UI
