#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/Scene/Component.h"
#include "geometry/Rect.h"

namespace Quorvel::Engine {
class GameObject;
}

namespace Quorvel::Engine::UI {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class RectMask;
class ScrollRect;
class Selectable;

// The rectangle of a UI node: the node is a scene object, its children are the nodes inside
// it (drawn after it, in sibling order, so later siblings lie over earlier ones), and it is
// shown while its object is active. Layout is in the canvas's units, y up:
// - the anchors are two points of the parent's rectangle (0, 0 its lower-left corner, 1, 1 its
//   upper-right); with both at one point the node keeps Size, apart they stretch it and Size is
//   added to their span (negative Size insets it);
// - the pivot is the point of the node's own rectangle (0..1) that stands at AnchoredPosition
//   from the anchors' reference point (the pivot's share between the two anchors).
// The default (anchors and pivot at 0.5, 0.5) places a node by its centre relative to the
// parent's centre; a canvas's top nodes stand in the canvas's rectangle.
// Set by screens and layout groups; read by the UI frame each frame. Main thread only.
class RectTransform final : public Component {
public:
    RectTransform() = default;
    RectTransform(glm::vec2 anchoredPosition, glm::vec2 size, glm::vec2 pivot = glm::vec2(0.5f))
        : anchoredPosition_(anchoredPosition), size_(size), pivot_(pivot) {}

    const glm::vec2& AnchorMin() const { return anchorMin_; }
    const glm::vec2& AnchorMax() const { return anchorMax_; }
    void SetAnchors(const glm::vec2& min, const glm::vec2& max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    const glm::vec2& AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const glm::vec2& p) { anchoredPosition_ = p; }
    // The size (anchors together) or what is added to the anchors' span (anchors apart).
    const glm::vec2& Size() const { return size_; }
    void SetSize(const glm::vec2& size) { size_ = size; }
    const glm::vec2& Pivot() const { return pivot_; }
    void SetPivot(const glm::vec2& pivot) { pivot_ = pivot; }
    // Fills the parent with these insets from its sides (anchors at the corners).
    void StretchToParent(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);

    // The rectangle this node takes inside a parent rectangle.
    Geometry::Rect RectIn(const Geometry::Rect& parent) const;
    // The rectangle in its canvas's layout, through the parent chain (a layout group's own
    // arrangement is as of the last UI frame).
    Geometry::Rect LayoutRect() const;
    // The rectangle the last UI frame (or LayoutRect) found.
    const Geometry::Rect& LastRect() const { return lastRect_; }
    // The canvas above this element, or nullptr.
    Canvas* GetCanvas() const;

    // What the UI frame needs of the node's object, looked up again only when the object's
    // components or children change.
    struct Node {
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        LayoutGroup* layout = nullptr;
        RectMask* mask = nullptr;
        Canvas* canvas = nullptr;
        ScrollRect* scroll = nullptr;
        Selectable* selectable = nullptr;
        bool ignoreLayout = false;
        std::vector<RectTransform*> children;  // child nodes in sibling order
    };
    const Node& CachedNode() const;
    void SetLastRect(const Geometry::Rect& rect) const { lastRect_ = rect; }

private:
    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 size_{100.0f, 100.0f};
    glm::vec2 pivot_{0.5f, 0.5f};
    mutable Geometry::Rect lastRect_;
    mutable Node node_;
    mutable unsigned nodeVersion_ = ~0u;
    mutable const GameObject* nodeOwner_ = nullptr;
};

}  // namespace Quorvel::Engine::UI
