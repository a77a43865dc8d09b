#include "engine/UI/RectTransform.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"

namespace Quorvel::Engine::UI {

Geometry::Rect RectTransform::LayoutRect() const {
    glm::vec2 parentCentre(0.0f);
    const GameObject* parent = GetGameObject().Parent();
    if (parent && !parent->GetComponent<Canvas>()) {
        if (const auto* parentRect = parent->GetComponent<RectTransform>()) {
            const Geometry::Rect r = parentRect->LayoutRect();
            parentCentre = glm::vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
        }
    }
    const glm::vec2 pivotPoint = parentCentre + anchoredPosition_;
    return Geometry::Rect{pivotPoint.x - pivot_.x * size_.x, pivotPoint.y - pivot_.y * size_.y, size_.x,
                          size_.y};
}

Canvas* RectTransform::GetCanvas() const {
    return GetGameObject().GetComponentInParent<Canvas>(true);
}

}  // namespace Quorvel::Engine::UI
