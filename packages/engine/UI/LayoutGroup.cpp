/*
 * Lines up child nodes by overwriting their anchors, sizes and positions. Measuring and arranging
 * walk the same filtered list, active children that do not ignore layout, so the measured length
 * agrees with what is placed. Fitting changes the node's size, so it has to come before the
 * rectangle handed to Arrange is computed.
 */
#include "engine/UI/LayoutGroup.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"

namespace Quorvel::Engine::UI {

namespace {

template <class F>
void ForEachLaidOut(const RectTransform& node, F f) {
    for (RectTransform* child : node.CachedNode().children) {
        if (child->GetGameObject().ActiveSelf() && !child->CachedNode().ignoreLayout) {
            f(*child);
        }
    }
}

}  // namespace

float LayoutGroup::ContentLength(const RectTransform& node) const {
    const int axis = axis_ == Axis::Horizontal ? 0 : 1;
    float length = axis == 0 ? padding_.Left + padding_.Right : padding_.Top + padding_.Bottom;
    int count = 0;
    ForEachLaidOut(node, [&](const RectTransform& child) {
        length += child.Size()[axis];
        ++count;
    });
    // Spacing lies only between children: three of 30 with padding 5 and 5 and spacing 10 need 90
    // + 10 + 20 = 120.
    return length + (count > 1 ? spacing_ * static_cast<float>(count - 1) : 0.0f);
}

void LayoutGroup::Fit(RectTransform& node) const {
    const int axis = axis_ == Axis::Horizontal ? 0 : 1;
    glm::vec2 size = node.Size();
    size[axis] = ContentLength(node);
    node.SetSize(size);
}

void LayoutGroup::Arrange(const RectTransform& node, const Geometry::Rect& rect) const {
    const bool row = axis_ == Axis::Horizontal;
    const float innerWidth = rect.width - padding_.Left - padding_.Right;
    const float innerHeight = rect.height - padding_.Top - padding_.Bottom;
    // A row moves right from the left edge; a column starts at the top and moves down, as y points
    // up.
    float cursor = row ? rect.x + padding_.Left : rect.YMax() - padding_.Top;
    ForEachLaidOut(node, [&](RectTransform& child) {
        glm::vec2 size = child.Size();
        if (expandAcross_) {
            (row ? size.y : size.x) = row ? innerHeight : innerWidth;
        }
        glm::vec2 corner;
        if (row) {
            // Alignment shares out the leftover space: 100 inside, a child of 40 and 0.5 leave 30
            // below it.
            corner = glm::vec2(cursor, rect.y + padding_.Bottom + (innerHeight - size.y) * alignment_.y);
            cursor += size.x + spacing_;
        } else {
            corner =
                glm::vec2(rect.x + padding_.Left + (innerWidth - size.x) * alignment_.x, cursor - size.y);
            cursor -= size.y + spacing_;
        }
        // Anchored at the parent's lower-left corner, so the position is the pivot's offset
        // from it.
        child.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        child.SetSize(size);
        child.SetAnchoredPosition(corner + child.Pivot() * size - glm::vec2(rect.x, rect.y));
    });
}

}  // namespace Quorvel::Engine::UI
