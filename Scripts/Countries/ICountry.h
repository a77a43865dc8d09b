#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "Countries/CountryState.h"
#include "GameActions/IGameAction.h"
#include "mvrp/Serialization/ISerializableModel.h"

namespace Quorvel::Countries {

// The land of one globe tile for the whole match, owned or not. Observed properties:
// "State", "HitPoints", "MaxHitPoints", "IsBusy", "IsSelected", "StunAction".
class ICountry : public Quor::MVRP::Serialization::ISerializableModel {
public:
    // The tile's graph id.
    virtual int GraphId() const = 0;
    // The tile's world position.
    virtual glm::vec3 Position() const = 0;
    virtual float MaxHitPoints() const = 0;
    // Keeps the fraction of health: the hit points are rescaled with the maximum.
    virtual void SetMaxHitPoints(float value) = 0;
    virtual float HitPoints() const = 0;
    // Clamped to [0, MaxHitPoints].
    virtual void SetHitPoints(float value) = 0;
    virtual bool WasDestroyed() const = 0;
    virtual void SetWasDestroyed(bool value) = 0;
    // Destroyed or DirtyBomb.
    virtual bool IsDestroyed() const = 0;
    virtual bool PermanentlyBlocked() const = 0;
    // True blocks the country for good (no hit points, DirtyBomb); false changes nothing.
    virtual void SetPermanentlyBlocked(bool value) = 0;
    virtual std::shared_ptr<GameActions::IGameAction> StunAction() const = 0;
    virtual void SetStunAction(std::shared_ptr<GameActions::IGameAction> value) = 0;
    virtual bool IsSelected() const = 0;
    virtual void SetIsSelected(bool value) = 0;
    virtual bool IsBusy() const = 0;
    virtual void SetIsBusy(bool value) = 0;
    // The state before the last change of State.
    virtual CountryState LastState() const = 0;
    virtual CountryState State() const = 0;
    virtual void SetState(CountryState value) = 0;
    // Removes hit points; at 0.01 or less the country is destroyed (DirtyBomb when blocked).
    virtual void DealDamage(float damage) = 0;
};

}  // namespace Quorvel::Countries
