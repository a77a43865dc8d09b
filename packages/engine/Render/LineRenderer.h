#pragma once

#include <span>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Render/Renderer.h"

namespace Quorvel::Engine {

// A colour along a line: keys at times 0..1, blended linearly between them.
struct Gradient {
    struct Key {
        float Time;
        glm::vec4 Color;
    };
    std::vector<Key> Keys{{0.0f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1.0f)}};

    glm::vec4 Evaluate(float t) const;
};

// A polyline drawn as a ribbon of the given width that faces the camera. Points are in
// world space, or in the object's space when UseWorldSpace is false.
class LineRenderer final : public Renderer {
public:
    Kind GetKind() const override { return Kind::Line; }
    Bounds WorldBounds() const override;

    const std::vector<glm::vec3>& Positions() const { return positions_; }
    int PositionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count) { positions_.resize(count > 0 ? static_cast<std::size_t>(count) : 0u); }
    void SetPosition(int index, const glm::vec3& position) {
        positions_.at(static_cast<std::size_t>(index)) = position;
    }
    void SetPositions(std::span<const glm::vec3> positions) {
        positions_.assign(positions.begin(), positions.end());
    }

    bool UseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool value) { useWorldSpace_ = value; }
    bool Loop() const { return loop_; }
    void SetLoop(bool value) { loop_ = value; }
    float StartWidth() const { return startWidth_; }
    float EndWidth() const { return endWidth_; }
    void SetWidth(float width) { startWidth_ = endWidth_ = width; }
    void SetWidth(float start, float end) {
        startWidth_ = start;
        endWidth_ = end;
    }
    const Gradient& ColorGradient() const { return gradient_; }
    void SetColorGradient(Gradient gradient) { gradient_ = std::move(gradient); }
    void SetColors(const glm::vec4& start, const glm::vec4& end) {
        gradient_.Keys = {{0.0f, start}, {1.0f, end}};
    }

    // Point i in world space.
    glm::vec3 WorldPosition(int index) const;

private:
    std::vector<glm::vec3> positions_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Gradient gradient_;
};

}  // namespace Quorvel::Engine
