#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Scene/Component.h"
#include "geometry/Rect.h"

namespace Quorvel::Engine::UI {

class QuadSink;

// Something a canvas draws in its node's rectangle (an Image, a Label). The drawn colour is
// Color × Tint × the canvas groups' alpha: Color is the graphic's own (screens and palette
// painters set it), Tint is what a control's state transition sets (a button's pressed
// colour), so neither overwrites the other. A graphic that is a raycast target stops the
// pointer (and is what a hit finds); hidden when the component is disabled or its object
// inactive. Main thread only.
class Graphic : public Component {
public:
    const glm::vec4& Color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }
    const glm::vec4& Tint() const { return tint_; }
    void SetTint(const glm::vec4& tint) { tint_ = tint; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // Adds the graphic's quads for its layout rectangle in `color` (the drawn colour).
    virtual void Populate(QuadSink& sink, const Geometry::Rect& rect, const glm::vec4& color) = 0;
    // Whether a hit at a layout point inside the graphic's rectangle counts (shaped graphics
    // take clicks only inside their shape).
    virtual bool IsRaycastLocationValid(glm::vec2 /*layoutPoint*/, const Geometry::Rect& /*rect*/) const {
        return true;
    }

private:
    glm::vec4 color_{1.0f};
    glm::vec4 tint_{1.0f};
    bool raycastTarget_ = true;
};

}  // namespace Quorvel::Engine::UI
