#pragma once

#include "Rockets/WeaponType.h"

namespace Quorvel::Rockets::Offenders {

// Whether a weapon's impacts show their sphere; a weapon without an override shows it.
class IImpactSpheresOverride {
public:
    virtual ~IImpactSpheresOverride() = default;
    virtual bool ShowsImpactSpheres(WeaponType weapon) const = 0;
};

}  // namespace Quorvel::Rockets::Offenders
