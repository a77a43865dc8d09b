/*
 * Implements comparison, hashing and printing of spherical coordinates. Equals and GetHashCode
 * belong together: values that are Equal hash alike. The operator == is looser, so two values it
 * accepts can have different hashes.
 */
#include "utilities/Math/Coordinates/Spherical.h"

#include <fmt/format.h>

#include "utilities/Math/FloatHash.h"

namespace Quor::QuorUtilities::Science::Coordinates {

const Spherical Spherical::Zero{0.0f, 0.0f, 0.0f};

bool Spherical::Equals(const Spherical& other) const {
    return FloatEquals(Radius, other.Radius) && FloatEquals(Polar, other.Polar) &&
           FloatEquals(Azimuth, other.Azimuth);
}

bool operator==(const Spherical& a, const Spherical& b) {
    const float dr = a.Radius - b.Radius;
    const float dp = a.Polar - b.Polar;
    const float da = a.Azimuth - b.Azimuth;
    const double sum =
        static_cast<double>(dr) * dr + static_cast<double>(dp) * dp + static_cast<double>(da) * da;
    // The limit is on the squared difference, about 1e-5 unsquared: radii 0 and 0.00002 give 4e-10
    // and differ. A NaN component makes this false.
    return sum < static_cast<double>(1e-10f);
}

std::int32_t Spherical::GetHashCode() const {
    return HashCombine397(HashCombine397(FloatHash(Radius), FloatHash(Polar)), FloatHash(Azimuth));
}

std::string Spherical::ToString() const {
    return fmt::format("(r={:.1f}, polar={:.1f}, azimuth={:.1f})", Radius, Polar, Azimuth);
}

}  // namespace Quor::QuorUtilities::Science::Coordinates
