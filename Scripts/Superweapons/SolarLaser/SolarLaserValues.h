#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "Globe/IGlobeInfo.h"
#include "Superweapons/SuperweaponValues.h"

namespace Quorvel::Superweapons::SolarLaser {

// The laser's balance from " SolarLaser"; the times and the speed held positive, the lengths
// not negative.
struct SolarLaserValues {
    float SetupTime = 0.0f;
    float TickInterval = 0.0f;
    float AttackLengthDegrees = 0.0f;
    // A multiple of the globe's radius.
    float TargetAltitude = 0.0f;
    float Damage = 0.0f;
    // Degrees.
    float DamageRadius = 0.0f;
    // Degrees of arc per second.
    float MoveSpeed = 0.0f;

    static SolarLaserValues Read(const SuperweaponValues& values);

    // The orbit's radius: the globe's radius (1 without a globe) times "TargetAltitude".
    float OrbitRadius(const std::shared_ptr<const Globe::IGlobeInfo>& globe) const;

    // `target`'s direction at `altitude` from the centre; none for a target at the centre.
    static glm::vec3 FlightTargetOf(const glm::vec3& target, float altitude);
};

}  // namespace Quorvel::Superweapons::SolarLaser
