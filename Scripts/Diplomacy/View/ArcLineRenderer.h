#pragma once

#include <memory>

#include "Diplomacy/View/IGlobeLineRenderer.h"

namespace Quorvel::Diplomacy {

// The least globe line: the great-circle arc between two points at a fixed height over the
// globe, `resolution` evenly spaced points (at least 2).
class ArcLineRenderer final : public IGlobeLineRenderer {
public:
    ArcLineRenderer(float radius, float surfaceOffset, int resolution);
    void DrawLine(Engine::LineRenderer& lineRenderer, const glm::vec3& start, const glm::vec3& end) override;

private:
    float height_;
    int resolution_;
};

}  // namespace Quorvel::Diplomacy
