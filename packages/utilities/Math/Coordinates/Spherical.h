#pragma once

#include <cstdint>
#include <string>

namespace Quor::QuorUtilities::Science::Coordinates {

// Spherical coordinates about the origin with Y as the polar axis: polar 0 at the north
// pole, pi at the south pole; azimuth measured from +X towards +Z. Radians.
struct Spherical {
    float Radius = 0.0f;
    float Polar = 0.0f;
    float Azimuth = 0.0f;

    constexpr Spherical() = default;
    constexpr Spherical(float radius, float polar, float azimuth)
        : Radius(radius), Polar(polar), Azimuth(azimuth) {}

    static const Spherical Zero;

    // Exact equality of all three components (a NaN equals itself).
    bool Equals(const Spherical& other) const;

    // Approximate equality: the squared component differences sum (in double) below 1e-10.
    friend bool operator==(const Spherical& a, const Spherical& b);
    friend bool operator!=(const Spherical& a, const Spherical& b) { return !(a == b); }

    std::int32_t GetHashCode() const;

    // "(r=1.0, polar=0.5, azimuth=3.1)"
    std::string ToString() const;
};

}  // namespace Quor::QuorUtilities::Science::Coordinates
