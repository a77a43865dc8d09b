#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace Quor::QuorUtilities::Science::Shapes3D {

// A circle in the plane.
struct Circle {
    glm::vec2 Position{0.0f};
    float Radius = 0.0f;

    constexpr Circle() = default;
    constexpr Circle(glm::vec2 position, float radius) : Position(position), Radius(radius) {}

    float RadiusSqr() const { return Radius * Radius; }

    // Exact on both fields (a NaN equals itself).
    bool Equals(const Circle& other) const;
    friend bool operator==(const Circle& a, const Circle& b) { return a.Equals(b); }

    std::int32_t GetHashCode() const;
};

}  // namespace Quor::QuorUtilities::Science::Shapes3D
