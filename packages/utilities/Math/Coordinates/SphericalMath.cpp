#include "utilities/Math/Coordinates/SphericalMath.h"

#include <algorithm>
#include <cmath>

#include "utilities/Math/QuorMath.h"

namespace Quor::QuorUtilities::Science::Coordinates {

float SphericalMath::LawOfCosinesAngle(const Spherical& a, const Spherical& b) {
    const float latitudeA = QuorMath::HalfPI - a.Polar;
    const float latitudeB = QuorMath::HalfPI - b.Polar;
    const float cosine = std::sin(latitudeA) * std::sin(latitudeB) +
                         std::cos(latitudeA) * std::cos(latitudeB) * std::cos(b.Azimuth - a.Azimuth);
    // Without the clamp two (nearly) equal directions can give NaN and miss each other.
    return std::acos(std::clamp(cosine, -1.0f, 1.0f));
}

}  // namespace Quor::QuorUtilities::Science::Coordinates
