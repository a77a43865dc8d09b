#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "GameActions/IGameAction.h"
#include "Superpowers/ISuperpower.h"
#include "Superweapons/Trident/OrbitalWeaponStage.h"
#include "mvrp/Serialization/ISerializableModel.h"

namespace Quorvel::Superweapons::SolarLaser {

using Trident::OrbitalWeaponStage;

// An orbital laser: it rises from its owner's capital (Setup), flies along its orbit above the
// target (Flight) and sweeps its beam from the target on along the great circle from the capital
// (Attack). Observed properties: "Stage" and "CurrentAction" (the current stage's action,
// always set before the stage changes; none once that action is disposed).
class ISolarLaser : public Quor::MVRP::Serialization::ISerializableModel {
public:
    virtual std::shared_ptr<Superpowers::ISuperpower> Owner() const = 0;
    // The point aimed at, on the globe.
    virtual glm::vec3 Target() const = 0;
    // The owner's capital when the laser was made.
    virtual glm::vec3 StartPosition() const = 0;
    virtual void SetStartPosition(const glm::vec3& value) = 0;
    // Above the target at the orbit's radius.
    virtual glm::vec3 FlightTarget() const = 0;
    virtual void SetFlightTarget(const glm::vec3& value) = 0;
    // The orbit's radius: a distance from the globe's centre.
    virtual float TargetAltitude() const = 0;
    // Degrees the beam sweeps beyond the target.
    virtual float AttackLength() const = 0;
    virtual OrbitalWeaponStage Stage() const = 0;
    virtual void SetStage(OrbitalWeaponStage value) = 0;
    virtual std::shared_ptr<GameActions::IGameAction> CurrentAction() const = 0;
    virtual void SetCurrentAction(std::shared_ptr<GameActions::IGameAction> value) = 0;
};

}  // namespace Quorvel::Superweapons::SolarLaser
