/*
 * Records an object's path in a fixed ring of points and derives the trail's bounds from it.
 * Sample first ages the points and drops expired ones, then may add the current position; head_ is
 * the newest slot and count_ says how many slots behind it are in use.
 */
#include "engine/Render/TrailRenderer.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/Scene/GameObject.h"

namespace Quorvel::Engine {

// At least two slots, so the modulo never divides by zero and a segment can exist.
TrailRenderer::TrailRenderer(std::size_t maxPoints) : ring_(std::max<std::size_t>(maxPoints, 2)) {}

void TrailRenderer::Sample(float deltaTime) {
    for (std::size_t i = 0; i < count_; ++i) {
        // Adding the ring size first keeps the unsigned subtraction from wrapping: with 64 slots
        // and head_ 1, point 3 is in slot (1 + 64 - 3) % 64 = 62.
        ring_[(head_ + ring_.size() - i) % ring_.size()].Age += deltaTime;
    }
    // The oldest points are at the end of the ring's run.
    while (count_ > 0 && PointAt(count_ - 1).Age > time_) {
        --count_;
    }
    if (!emitting_ || !HasGameObject()) {
        return;
    }
    const glm::vec3 here = GetGameObject().GetTransform().Position();
    if (count_ > 0 && glm::distance(here, PointAt(0).Position) < minVertexDistance_) {
        // Too close to add one: the newest point follows the object.
        if (count_ > 1) {
            ring_[head_].Position = here;
        }
        return;
    }
    head_ = (head_ + 1) % ring_.size();
    ring_[head_] = Point{here, 0.0f};
    // In a full ring the new point has just overwritten the oldest, so the count stays at the ring
    // size.
    count_ = std::min(count_ + 1, ring_.size());
}

Bounds TrailRenderer::WorldBounds() const {
    if (count_ == 0) {
        return Bounds{HasGameObject() ? GetGameObject().GetTransform().Position() : glm::vec3(0.0f),
                      glm::vec3(0.0f)};
    }
    glm::vec3 min = PointAt(0).Position;
    glm::vec3 max = min;
    for (std::size_t i = 1; i < count_; ++i) {
        min = glm::min(min, PointAt(i).Position);
        max = glm::max(max, PointAt(i).Position);
    }
    // The ribbon reaches half its width to either side of the points, so the wider end sets the
    // margin.
    const float pad = std::max(startWidth_, endWidth_) * 0.5f;
    return Bounds::FromMinMax(min - glm::vec3(pad), max + glm::vec3(pad));
}

void TrailRenderer::OnEnable() {
    // The base call keeps the trail in ActiveRenderers as well as in ActiveTrails.
    Renderer::OnEnable();
    liveTrail_.Join(this);
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    liveTrail_.Leave();
}

}  // namespace Quorvel::Engine
