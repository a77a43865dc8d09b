/*
 * Turns two positions into a row of points along the arc between their directions and gives them
 * to the line renderer.
 */
#include "Diplomacy/View/ArcLineRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/Render/LineRenderer.h"

namespace Quorvel::Diplomacy {

// Two points is the minimum because DrawLine divides by resolution_ - 1.
ArcLineRenderer::ArcLineRenderer(float radius, float surfaceOffset, int resolution)
    : height_(radius + surfaceOffset), resolution_(std::max(resolution, 2)) {}

void ArcLineRenderer::DrawLine(Engine::LineRenderer& lineRenderer, const glm::vec3& start,
                               const glm::vec3& end) {
    const auto direction = [](const glm::vec3& v) {
        const float length = glm::length(v);
        return length < 1e-5f ? glm::vec3(0.0f) : v / length;
    };
    const glm::vec3 a = direction(start);
    const glm::vec3 b = direction(end);
    // Rounding can push the dot product just past 1, where acos would give NaN.
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    const float sine = std::sin(angle);
    std::vector<glm::vec3> points(static_cast<std::size_t>(resolution_));
    for (int i = 0; i < resolution_; ++i) {
        // Both ends are included: a resolution of 5 gives t = 0, 0.25, 0.5, 0.75 and 1. For
        // perpendicular directions, t = 0.5 weighs both by about 0.707.
        const float t = static_cast<float>(i) / static_cast<float>(resolution_ - 1);
        // Spherical interpolation; points that coincide (or face each other) keep the start.
        const glm::vec3 point = sine > 1e-6f
                                    ? (std::sin((1.0f - t) * angle) * a + std::sin(t * angle) * b) / sine
                                    : (t < 1.0f ? a : b);
        points[static_cast<std::size_t>(i)] = point * height_;
    }
    lineRenderer.SetPositions(points);
}

}  // namespace Quorvel::Diplomacy
