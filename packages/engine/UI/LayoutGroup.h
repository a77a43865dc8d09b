#pragma once

#include <glm/vec2.hpp>

#include "engine/Scene/Component.h"
#include "geometry/Rect.h"

namespace Quorvel::Engine::UI {

class RectTransform;

// Lines its node's active child nodes up in a row or a column (a list of buttons, the
// content of a scroll view), each keeping its size along the line, from the left (a row) or
// the top (a column) inside the padding, with Spacing between them; across the line each is
// placed by ChildAlignment (0 left or bottom .. 1 right or top) or, with ExpandAcross,
// stretched over the padded width (column) or height (row). FitContent grows or shrinks the
// node along the line to hold them (a scroll view's content). The UI frame applies it each
// frame before it lays the children out, overwriting their anchors and positions; a child
// node with a LayoutIgnorer keeps its own. Main thread only.
class LayoutGroup final : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    struct Padding {
        float Left = 0.0f, Right = 0.0f, Top = 0.0f, Bottom = 0.0f;
    };

    explicit LayoutGroup(Axis axis = Axis::Vertical) : axis_(axis) {}

    Axis Direction() const { return axis_; }
    void SetDirection(Axis axis) { axis_ = axis; }
    const Padding& GetPadding() const { return padding_; }
    void SetPadding(const Padding& padding) { padding_ = padding; }
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    const glm::vec2& ChildAlignment() const { return alignment_; }
    void SetChildAlignment(const glm::vec2& alignment) { alignment_ = alignment; }
    bool ExpandAcross() const { return expandAcross_; }
    void SetExpandAcross(bool expand) { expandAcross_ = expand; }
    bool FitContent() const { return fitContent_; }
    void SetFitContent(bool fit) { fitContent_ = fit; }

    // The length along the line the children need, padding included.
    float ContentLength(const RectTransform& node) const;
    // Sets the node's size along the line when fitting its content.
    void Fit(RectTransform& node) const;
    // Places the children inside the node's rectangle.
    void Arrange(const RectTransform& node, const Geometry::Rect& rect) const;

private:
    Axis axis_;
    Padding padding_;
    float spacing_ = 0.0f;
    glm::vec2 alignment_{0.5f, 0.5f};
    bool expandAcross_ = false;
    bool fitContent_ = false;
};

// On a child node: the layout group above leaves it where it is.
class LayoutIgnorer final : public Component {};

}  // namespace Quorvel::Engine::UI
