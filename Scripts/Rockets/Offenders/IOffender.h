#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "Easings/Easing.h"
#include "GameActions/GameActionState.h"
#include "GameActions/IGameAction.h"
#include "Rockets/OffenderData.h"
#include "mvrp/Serialization/ISerializableModel.h"

namespace Quorvel::Rockets::Offenders {

using OffenderData = Rockets::OffenderData;

// Country graph id -> that country's damage points inside the blast, in forecast order.
using DamageDictionary = std::vector<std::pair<int, int>>;

// An attacking rocket, plane or superweapon projectile in flight. Its position is never
// stored: it is its trajectory sampled at its action's progress. Observed properties:
// "Origin", "Destination", "Trajectory", "HitPoints", "Action".
class IOffender : public Quor::MVRP::Serialization::ISerializableModel {
public:
    virtual glm::vec3 Origin() const = 0;
    virtual void SetOrigin(const glm::vec3& value) = 0;
    virtual glm::vec3 Destination() const = 0;
    virtual void SetDestination(const glm::vec3& value) = 0;
    virtual const Easings::Easing& Trajectory() const = 0;
    virtual void SetTrajectory(Easings::Easing value) = 0;
    virtual float HitPoints() const = 0;
    virtual void SetHitPoints(float value) = 0;
    // The flight; disposing it disposes the offender.
    virtual std::shared_ptr<GameActions::IGameAction> Action() const = 0;
    virtual void SetAction(std::shared_ptr<GameActions::IGameAction> value) = 0;
    // The superpower id of the launching power.
    virtual int OwnerId() const = 0;
    virtual const Rockets::OffenderData& OffenderData() const = 0;
    // The level index the per-level columns were read at when it was launched.
    virtual int Level() const = 0;
    // The state a crash gives its flight action.
    virtual GameActions::GameActionState CrashState() const = 0;
    virtual const DamageDictionary& DamageDistribution() const = 0;
    virtual void SetDamageDistribution(DamageDictionary value) = 0;
};

}  // namespace Quorvel::Rockets::Offenders
