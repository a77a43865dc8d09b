#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/Scene/Component.h"
#include "engine/UI/EventSystem.h"
#include "reactive/Event.h"

namespace Quorvel::Engine::UI {

class RectTransform;

// A scroll view: a content node moved inside a viewport node (give the viewport a RectMask
// to clip it), by the wheel over it and by dragging, along the axes it allows, never beyond
// the content's ends. Normalized positions run 0..1 on each axis: 0 shows the content's left
// or bottom end, 1 its right or top end. Content that fits the viewport does not move: its
// normalized position is 0 (or 1 when its lower end lies below the viewport's), setting one
// changes nothing, and a distance normalizes to 0. ValueChanged reports each move with the
// normalized position. Without a viewport the scroll view's own node is the viewport.
// Screens build it; the scroll-view helpers animate it. Main thread only.
class ScrollRect final : public Component, public IDragHandler, public IScrollHandler {
public:
    RectTransform* Content() const;
    void SetContent(RectTransform* content);
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    bool Horizontal() const { return horizontal_; }
    bool Vertical() const { return vertical_; }
    void SetAxes(bool horizontal, bool vertical) {
        horizontal_ = horizontal;
        vertical_ = vertical;
    }
    // Layout units per wheel notch.
    float ScrollSensitivity() const { return sensitivity_; }
    void SetScrollSensitivity(float units);

    glm::vec2 NormalizedPosition() const;
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    // Moves the content; the value is clamped to 0..1 (NaN is ignored).
    void SetNormalizedPosition(int axis, float value);
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
    // A distance in layout units on an axis (0 horizontal, 1 vertical) as a share of how far
    // the content can move on it: 0 when it cannot move.
    float NormalizeDistance(int axis, float distance) const;

    // The content's and the viewport's rectangles in their canvas's layout (as of now).
    Geometry::Rect ContentRect() const;
    Geometry::Rect ViewportRect() const;
    // Moves the content back inside its limits (the UI frame does this after layout).
    void Clamp();

    Quor::Reactive::Event<glm::vec2>& ValueChanged() { return valueChanged_; }
    // A drag of the content begins / ends.
    Quor::Reactive::Event<>& DragStarted() { return dragStarted_; }
    Quor::Reactive::Event<>& DragEnded() { return dragEnded_; }
    // The wheel turned over the view.
    Quor::Reactive::Event<>& WheelScrolled() { return wheelScrolled_; }

    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;
    void OnScroll(const PointerEvent&) override;

private:
    // Moves the content by a layout offset, within its limits; true when it moved.
    bool MoveBy(glm::vec2 offset);

    std::weak_ptr<Component> content_;
    std::weak_ptr<Component> viewport_;
    bool horizontal_ = false;
    bool vertical_ = true;
    float sensitivity_ = 30.0f;
    Quor::Reactive::Event<glm::vec2> valueChanged_;
    Quor::Reactive::Event<> dragStarted_;
    Quor::Reactive::Event<> dragEnded_;
    Quor::Reactive::Event<> wheelScrolled_;
};

}  // namespace Quorvel::Engine::UI
