#pragma once

#include <glm/vec3.hpp>

#include "VisualEffects/BrushSelection.h"

namespace Quorvel::VisualEffects {

// Paints where something hit the globe: the brush (when the selection names one) and the charring.
class IImpactPainter {
public:
    virtual ~IImpactPainter() = default;
    // `size` is an angular radius about the globe's centre, in radians.
    virtual void DrawImpact(const glm::vec3& position, float size, const BrushSelection& impactBrush) = 0;
};

}  // namespace Quorvel::VisualEffects
