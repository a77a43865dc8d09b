#pragma once

#include <glm/vec3.hpp>

namespace Quorvel::Engine {
class LineRenderer;
}

namespace Quorvel::VisualEffects::GlobeEffects {

// Bends a line into an arc over the globe.
class IGlobeLineRenderer {
public:
    virtual ~IGlobeLineRenderer() = default;
    // Replaces the line's points with the arc from `start` to `end`.
    virtual void DrawLine(Engine::LineRenderer& lineRenderer, const glm::vec3& start,
                          const glm::vec3& end) = 0;
};

}  // namespace Quorvel::VisualEffects::GlobeEffects
