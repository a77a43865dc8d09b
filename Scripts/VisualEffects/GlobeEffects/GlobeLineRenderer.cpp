/*
 * Builds a curved line over the globe between two points given as directions from its centre.
 * DrawLine takes the height from the globe's radius plus the surface offset, lets Arc fill the
 * point buffer, then gives the line renderer the position count before the positions. Arc finds
 * the angle and an axis and rotates the start direction in equal steps, so the lengths of the
 * inputs don't affect the result. The buffer is a member that is reused from call to call.
 */
#include "VisualEffects/GlobeEffects/GlobeLineRenderer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Render/LineRenderer.h"
#include "logging/QuorLog.h"

namespace Quorvel::VisualEffects::GlobeEffects {

namespace {

glm::vec3 NormalizedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length < 1e-5f ? glm::vec3(0.0f) : v / length;
}

// The angle between two directions from the centre, in radians; 0 when either is (nearly) zero.
float AngleBetween(const glm::vec3& a, const glm::vec3& b) {
    const double lengths = static_cast<double>(glm::length(a)) * static_cast<double>(glm::length(b));
    if (lengths < 1e-15) {
        return 0.0f;
    }
    // Rounding can put the quotient just outside [-1, 1] for parallel directions, where acos would
    // give NaN.
    const double cosine = std::clamp(static_cast<double>(glm::dot(a, b)) / lengths, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine));
}

// An axis that turns `a` towards `b`; for opposite (or equal) directions any axis across `a`.
glm::vec3 TurnAxis(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 cross = glm::cross(a, b);
    // The limit grows with both lengths, because the length of a cross product does too; at globe
    // scale a fixed one would accept an axis made of rounding noise.
    if (glm::length(cross) > 1e-6f * std::max(1.0f, glm::length(a) * glm::length(b))) {
        return glm::normalize(cross);
    }
    // Y is used unless `a` lies close to it, since the cross product of nearly parallel vectors
    // almost vanishes.
    const glm::vec3 other = std::abs(a.y) < 0.9f * glm::length(a) ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 across = glm::cross(a, other);
    // A zero `a` has no perpendicular, so a fixed axis stands in and normalize never divides by
    // zero.
    return glm::length(across) > 0.0f ? glm::normalize(across) : glm::vec3(0, 0, 1);
}

}  // namespace

GlobeLineRenderer::GlobeLineRenderer(std::shared_ptr<const Globe::IGlobeInfo> globeInfo, Settings settings)
    : globeInfo_(std::move(globeInfo)), settings_(settings) {
    if (settings_.Resolution < 2) {
        Utilities::Logging::QuorLog::Error(
            fmt::format("Globe line resolution {} is below 2: 2 points are drawn", settings_.Resolution));
        settings_.Resolution = 2;
    }
}

void GlobeLineRenderer::Arc(const glm::vec3& start, const glm::vec3& end, float height, int resolution,
                            std::vector<glm::vec3>& points) {
    const int count = std::max(resolution, 0);
    points.resize(static_cast<std::size_t>(count));
    const float angle = AngleBetween(start, end);
    const glm::vec3 a = NormalizedOrZero(start) * height;
    const glm::vec3 b = NormalizedOrZero(end) * height;
    const glm::vec3 axis = TurnAxis(a, b);
    for (int i = 0; i < count; ++i) {
        // The last point is set directly, so rounding leaves no gap at the end and a count of 1
        // never reaches the division by count - 1. With no angle the arc stays at `a`, even when
        // `end` is zero.
        if (i == count - 1) {
            points[static_cast<std::size_t>(i)] = angle > 0.0f ? b : a;
            continue;
        }
        // With 5 points over 90 degrees the turns are 0, 22.5, 45 and 67.5 degrees, and the end
        // point completes the arc.
        const float turn = angle * static_cast<float>(i) / static_cast<float>(count - 1);
        points[static_cast<std::size_t>(i)] = glm::angleAxis(turn, axis) * a;
    }
}

void GlobeLineRenderer::DrawLine(Engine::LineRenderer& lineRenderer, const glm::vec3& start,
                                 const glm::vec3& end) {
    const float height = (globeInfo_ ? globeInfo_->Radius() : 0.0f) + settings_.SurfaceOffset;
    Arc(start, end, height, settings_.Resolution, points_);
    lineRenderer.SetPositionCount(settings_.Resolution);
    lineRenderer.SetPositions(points_);
}

}  // namespace Quorvel::VisualEffects::GlobeEffects
