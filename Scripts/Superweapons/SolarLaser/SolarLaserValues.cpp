/*
 * Reads the laser's balance from its table through the checked getters and derives orbit positions
 * from it. The model factory uses the orbit's radius as the altitude for the flight target.
 */
#include "Superweapons/SolarLaser/SolarLaserValues.h"

#include <glm/geometric.hpp>

#include "data-management/Generated/Tables.h"

namespace Quorvel::Superweapons::SolarLaser {

using Headers = Quor::DataManagement::Generated::Tables::SolarLaser::Headers;
constexpr auto SOLAR_LASER_TABLE = Quor::DataManagement::Generated::Tables::SOLAR_LASER;

SolarLaserValues SolarLaserValues::Read(const SuperweaponValues& values) {
    SolarLaserValues v;
    v.SetupTime = values.Positive(SOLAR_LASER_TABLE, Headers::SETUP_TIME);
    v.TickInterval = values.Positive(SOLAR_LASER_TABLE, Headers::TICK_INTERVAL);
    v.AttackLengthDegrees = values.NotNegative(SOLAR_LASER_TABLE, Headers::ATTACK_LENGTH_DEGREES);
    v.TargetAltitude = values.Float(SOLAR_LASER_TABLE, Headers::TARGET_ALTITUDE);
    v.Damage = values.Float(SOLAR_LASER_TABLE, Headers::DAMAGE);
    v.DamageRadius = values.NotNegative(SOLAR_LASER_TABLE, Headers::DAMAGE_RADIUS);
    v.MoveSpeed = values.Positive(SOLAR_LASER_TABLE, Headers::MOVE_SPEED);
    return v;
}

// A globe of radius 2 and a table value of 1.5 give an orbit radius of 3.
float SolarLaserValues::OrbitRadius(const std::shared_ptr<const Globe::IGlobeInfo>& globe) const {
    return (globe ? globe->Radius() : 1.0f) * TargetAltitude;
}

// Only the target's direction counts: (0, 2, 0) at altitude 1.5 gives (0, 1.5, 0). The length
// check keeps a target at the centre from dividing by zero.
glm::vec3 SolarLaserValues::FlightTargetOf(const glm::vec3& target, float altitude) {
    const float length = glm::length(target);
    return length <= 0.00001f ? glm::vec3(0.0f) : target / length * altitude;
}

}  // namespace Quorvel::Superweapons::SolarLaser
