/*
 * Computes a node's rectangle from its anchors, pivot and size, and caches what its scene object
 * holds. Rectangles are resolved recursively up the parents until a canvas supplies the outermost
 * one. The component and child lookups are kept apart from this and are refreshed by comparing
 * structure versions.
 */
#include "engine/UI/RectTransform.h"

#include "engine/Render/Screen.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Selectable.h"

namespace Quorvel::Engine::UI {

// Uses the current pivot, so a pivot set afterwards shifts the result. In a parent 200 wide, left
// 10, right 30 and pivot 0.5 give size -40 and position -10; RectIn turns that into 160 wide,
// starting at 100 - 10 - 80 = 10.
void RectTransform::StretchToParent(float left, float bottom, float right, float top) {
    anchorMin_ = glm::vec2(0.0f);
    anchorMax_ = glm::vec2(1.0f);
    size_ = glm::vec2(-(left + right), -(bottom + top));
    // The pivot's place moves with the insets by its share of each side.
    anchoredPosition_ =
        glm::vec2(left * (1.0f - pivot_.x) - right * pivot_.x, bottom * (1.0f - pivot_.y) - top * pivot_.y);
}

Geometry::Rect RectTransform::RectIn(const Geometry::Rect& parent) const {
    const glm::vec2 origin(parent.x, parent.y), extent(parent.width, parent.height);
    const glm::vec2 min = origin + anchorMin_ * extent;
    const glm::vec2 max = origin + anchorMax_ * extent;
    // With both anchors at one point the span is zero and this is just size_.
    const glm::vec2 size = (max - min) + size_;
    const glm::vec2 reference = min + (max - min) * pivot_;
    const glm::vec2 corner = reference + anchoredPosition_ - pivot_ * size;
    return Geometry::Rect{corner.x, corner.y, size.x, size.y};
}

// Nothing is reused from earlier calls: each one walks the parent chain again and refreshes the
// last rectangle of the nodes it passes. A parent with neither Canvas nor RectTransform counts as
// an empty rectangle at 0, 0.
Geometry::Rect RectTransform::LayoutRect() const {
    Geometry::Rect parentRect;
    const GameObject* parent = GetGameObject().Parent();
    if (const auto* canvas = GetGameObject().GetComponent<Canvas>()) {
        // A canvas's own node is the canvas's rectangle.
        lastRect_ = canvas->LayoutRect(Screen::Width(), Screen::Height());
        return lastRect_;
    }
    if (parent) {
        if (const auto* canvas = parent->GetComponent<Canvas>()) {
            parentRect = canvas->LayoutRect(Screen::Width(), Screen::Height());
        } else if (const auto* parentNode = parent->GetComponent<RectTransform>()) {
            parentRect = parentNode->LayoutRect();
        }
    }
    lastRect_ = RectIn(parentRect);
    return lastRect_;
}

Canvas* RectTransform::GetCanvas() const {
    return GetGameObject().GetComponentInParent<Canvas>(true);
}

const RectTransform::Node& RectTransform::CachedNode() const {
    const GameObject& object = GetGameObject();
    // A child's own components count too: a node is rebuilt when its object changes, and a
    // child that gains or loses its RectTransform changes its own version, not the parent's;
    // the children's versions are summed into the key.
    unsigned version = object.StructureVersion();
    for (const auto& child : object.Children()) {
        // Multiplying at each step makes the order of the children count, not only their versions;
        // unsigned overflow simply wraps.
        version = version * 31u + child->StructureVersion();
    }
    if (nodeOwner_ == &object && version == nodeVersion_) {
        return node_;
    }
    nodeOwner_ = &object;
    nodeVersion_ = version;
    node_.graphic = object.GetComponent<Graphic>();
    node_.group = object.GetComponent<CanvasGroup>();
    node_.layout = object.GetComponent<LayoutGroup>();
    node_.mask = object.GetComponent<RectMask>();
    node_.canvas = object.GetComponent<Canvas>();
    node_.scroll = object.GetComponent<ScrollRect>();
    node_.selectable = object.GetComponent<Selectable>();
    node_.ignoreLayout = object.GetComponent<LayoutIgnorer>() != nullptr;
    node_.children.clear();
    // Children without a RectTransform are left out, and the pointers kept here do not own the
    // nodes.
    for (const auto& child : object.Children()) {
        if (auto* rect = child->GetComponent<RectTransform>()) {
            node_.children.push_back(rect);
        }
    }
    return node_;
}

}  // namespace Quorvel::Engine::UI
