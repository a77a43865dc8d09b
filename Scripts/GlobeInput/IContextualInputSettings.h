#pragma once

#include "GlobeInput/ExpectedPositionConstraint.h"

namespace Quorvel::GlobeInput {

// How globe presses are cast: the sphere-cast radius of the fallback and the physics
// layers each constraint may hit.
class IContextualInputSettings {
public:
    virtual ~IContextualInputSettings() = default;
    virtual float SphereCastRadius() const = 0;
    virtual int GetMaskForConstraint(ExpectedPositionConstraint constraint) const = 0;
};

}  // namespace Quorvel::GlobeInput
