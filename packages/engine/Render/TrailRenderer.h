#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Render/LineRenderer.h"
#include "engine/Render/LiveList.h"
#include "engine/Render/Renderer.h"

namespace Quorvel::Engine {

// A ribbon behind a moving object: the object's world positions of the last `Time` seconds,
// one point each time it has moved MinVertexDistance, widest and first in the gradient at the
// object. Points are kept in a ring made when the trail is made, so a trail never allocates
// while it draws. ParticleSimulator samples the live trails once per frame. Main thread only.
class TrailRenderer final : public Renderer {
public:
    struct Point {
        glm::vec3 Position;
        float Age;
    };

    explicit TrailRenderer(std::size_t maxPoints = 64);

    Kind GetKind() const override { return Kind::Trail; }
    Bounds WorldBounds() const override;

    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    float MinVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }
    float StartWidth() const { return startWidth_; }
    float EndWidth() const { return endWidth_; }
    void SetWidth(float start, float end) {
        startWidth_ = start;
        endWidth_ = end;
    }
    const Gradient& ColorGradient() const { return gradient_; }
    void SetColorGradient(Gradient gradient) { gradient_ = std::move(gradient); }
    // While not emitting, no new point is added; the old ones still age away.
    bool Emitting() const { return emitting_; }
    void SetEmitting(bool value) { emitting_ = value; }

    // Forgets every point.
    void Clear() { count_ = 0; }
    // Ages the points by `deltaTime` and adds the object's position when it has moved far enough.
    void Sample(float deltaTime);

    std::size_t PointCount() const { return count_; }
    // Point i, 0 being the newest.
    const Point& PointAt(std::size_t i) const { return ring_[(head_ + ring_.size() - i) % ring_.size()]; }

    static const std::vector<TrailRenderer*>& ActiveTrails() { return LiveList<TrailRenderer>::Items(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Point> ring_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
    float time_ = 1.0f;
    float minVertexDistance_ = 0.05f;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.0f;
    Gradient gradient_;
    bool emitting_ = true;
    LiveList<TrailRenderer>::Membership liveTrail_;
};

}  // namespace Quorvel::Engine
