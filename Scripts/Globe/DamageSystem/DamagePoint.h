#pragma once

#include "utilities/Math/Coordinates/Spherical.h"

namespace Quorvel::Countries::DamageSystem {

// A sample point of the globe's surface and the graph id of the country under it.
struct DamagePoint {
    Quor::QuorUtilities::Science::Coordinates::Spherical Position;
    int CountryId = 0;

    DamagePoint() = default;
    DamagePoint(Quor::QuorUtilities::Science::Coordinates::Spherical position, int countryId)
        : Position(position), CountryId(countryId) {}
};

// A damage point found by a range query and its central angle (radians) to the query's centre.
struct DamagePointDistance {
    DamagePoint Point;
    float AngleDistance = 0.0f;

    DamagePointDistance() = default;
    DamagePointDistance(DamagePoint point, float angleDistance)
        : Point(point), AngleDistance(angleDistance) {}
};

}  // namespace Quorvel::Countries::DamageSystem
