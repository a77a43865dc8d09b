/*
 * Measures the angle between two directions. The Spherical overload builds a Direction for each
 * argument and calls the other overload, so both run the same arithmetic, and a caller that keeps
 * its Directions saves the repeated sines and cosines.
 */
#include "utilities/Math/Coordinates/SphericalMath.h"

#include <algorithm>
#include <cmath>

#include "utilities/Math/QuorMath.h"

namespace Quor::QuorUtilities::Science::Coordinates {

SphericalMath::Direction SphericalMath::Direction::Of(const Spherical& s) {
    // Polar counts from the north pole, latitude from the equator: polar 0 becomes pi/2 and polar
    // pi becomes -pi/2.
    const float latitude = QuorMath::HalfPI - s.Polar;
    return {std::sin(latitude), std::cos(latitude), s.Azimuth};
}

float SphericalMath::LawOfCosinesAngle(const Spherical& a, const Spherical& b) {
    return LawOfCosinesAngle(Direction::Of(a), Direction::Of(b));
}

float SphericalMath::LawOfCosinesAngle(const Direction& a, const Direction& b) {
    const float cosine =
        a.SinLatitude * b.SinLatitude + a.CosLatitude * b.CosLatitude * std::cos(b.Azimuth - a.Azimuth);
    // Without the clamp two (nearly) equal directions can give NaN and miss each other.
    return std::acos(std::clamp(cosine, -1.0f, 1.0f));
}

}  // namespace Quor::QuorUtilities::Science::Coordinates
