#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "GameActions/IGameAction.h"
#include "Superpowers/ISuperpower.h"
#include "Superweapons/Trident/OrbitalWeaponStage.h"
#include "mvrp/Serialization/ISerializableModel.h"

namespace Quorvel::Superweapons::Trident {

// An orbital missile carrier on its way to, or above, its target.
class ITrident : public Quor::MVRP::Serialization::ISerializableModel {
public:
    virtual std::shared_ptr<Superpowers::ISuperpower> Owner() const = 0;
    virtual glm::vec3 Target() const = 0;
    // Where the carrier's rocket flies to, and where it rises to before firing.
    virtual glm::vec3 FlightTarget() const = 0;
    virtual glm::vec3 ElevationTarget() const = 0;
    virtual OrbitalWeaponStage Stage() const = 0;
    virtual void SetStage(OrbitalWeaponStage value) = 0;
    virtual std::shared_ptr<GameActions::IGameAction> CurrentAction() const = 0;
    virtual void SetCurrentAction(std::shared_ptr<GameActions::IGameAction> value) = 0;
    virtual int MissilesLeft() const = 0;
    virtual void SetMissilesLeft(int value) = 0;
    // A permutation of 0 .. missiles - 1: the order the strike sites are fired at.
    virtual const std::vector<int>& ShootingOrder() const = 0;
    virtual void SetShootingOrder(const std::vector<int>& value) = 0;
};

// The id a superpower's nations, rockets and actions carry (-1 without a catalogue entry).
inline int SuperpowerIdOf(const Superpowers::ISuperpower& power) {
    return power.StaticData() ? power.StaticData()->SuperpowerId() : -1;
}

}  // namespace Quorvel::Superweapons::Trident
