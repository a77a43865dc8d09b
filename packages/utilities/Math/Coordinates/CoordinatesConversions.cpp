/*
 * Converts points between Cartesian and spherical form; ToCartesian undoes ToSpherical up to
 * rounding.
 */
#include "utilities/Math/Coordinates/CoordinatesConversions.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Quor::QuorUtilities::Science::Coordinates {

glm::vec3 CoordinatesConversions::ToCartesian(const Spherical& s) {
    const float r = s.Radius;
    const float sinPolar = std::sin(s.Polar);
    // With radius 2, polar pi/2 and azimuth 0 this is about (2, 0, 0); azimuth pi/2 turns it to
    // about (0, 0, 2).
    return {r * sinPolar * std::cos(s.Azimuth), r * std::cos(s.Polar), r * sinPolar * std::sin(s.Azimuth)};
}

Spherical CoordinatesConversions::ToSpherical(const glm::vec3& c) {
    const float length = glm::length(c);
    // Without this return, 0 / 0 below would make polar NaN.
    if (length == 0.0f) {
        return Spherical::Zero;
    }
    // Clamped: rounding can put |y / length| just above 1.
    const float polar = std::acos(std::clamp(c.y / length, -1.0f, 1.0f));
    return {length, polar, std::atan2(c.z, c.x)};
}

}  // namespace Quor::QuorUtilities::Science::Coordinates
