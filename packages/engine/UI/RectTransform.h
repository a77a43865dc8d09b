#pragma once

#include <glm/vec2.hpp>

#include "engine/Scene/Component.h"
#include "geometry/Rect.h"

namespace Quorvel::Engine::UI {

class Canvas;

// The rectangle of a UI element: its pivot stands at AnchoredPosition from the centre of
// the parent element's rectangle (the canvas's origin for a top element); Pivot says which
// point of the rectangle that is (0, 0 lower left; 0.5, 0.5 the centre).
class RectTransform final : public Component {
public:
    RectTransform() = default;
    RectTransform(glm::vec2 anchoredPosition, glm::vec2 size, glm::vec2 pivot = glm::vec2(0.5f))
        : anchoredPosition_(anchoredPosition), size_(size), pivot_(pivot) {}

    const glm::vec2& AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const glm::vec2& p) { anchoredPosition_ = p; }
    const glm::vec2& Size() const { return size_; }
    void SetSize(const glm::vec2& size) { size_ = size; }
    const glm::vec2& Pivot() const { return pivot_; }
    void SetPivot(const glm::vec2& pivot) { pivot_ = pivot; }

    // The rectangle in its canvas's layout.
    Geometry::Rect LayoutRect() const;
    // The canvas above this element, or nullptr.
    Canvas* GetCanvas() const;

private:
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 size_{100.0f, 100.0f};
    glm::vec2 pivot_{0.5f, 0.5f};
};

}  // namespace Quorvel::Engine::UI
