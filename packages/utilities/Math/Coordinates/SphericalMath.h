#pragma once

#include "utilities/Math/Coordinates/Spherical.h"

namespace Quor::QuorUtilities::Science::Coordinates {

class SphericalMath {
public:
    // Central angle in radians between the directions of a and b (radii ignored), by the
    // spherical law of cosines. The cosine is clamped to [-1, 1], so a point and itself give 0.
    static float LawOfCosinesAngle(const Spherical& a, const Spherical& b);
};

}  // namespace Quor::QuorUtilities::Science::Coordinates
