#pragma once

#include "utilities/Math/Coordinates/Spherical.h"

namespace Quor::QuorUtilities::Science::Coordinates {

class SphericalMath {
public:
    // A direction's latitude terms, computed once for repeated angle queries.
    struct Direction {
        float SinLatitude = 0.0f;
        float CosLatitude = 1.0f;
        float Azimuth = 0.0f;
        static Direction Of(const Spherical& s);
    };

    // Central angle in radians between the directions of a and b (radii ignored), by the
    // spherical law of cosines. The cosine is clamped to [-1, 1], so a point and itself give 0.
    static float LawOfCosinesAngle(const Spherical& a, const Spherical& b);
    // The same angle, bit for bit, from precomputed directions.
    static float LawOfCosinesAngle(const Direction& a, const Direction& b);
};

}  // namespace Quor::QuorUtilities::Science::Coordinates
