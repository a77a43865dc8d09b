#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "Easings/Easing.h"
#include "GameActions/IGameAction.h"
#include "Rockets/DefenderData.h"
#include "Rockets/Offenders/IOffender.h"
#include "mvrp/Serialization/ISerializableModel.h"

namespace Quorvel::Rockets::Defenders {

// An interceptor flying from its launch point to where it meets its target, for its `Defend`
// action's duration (the reaction time). Its position is its path sampled at that action's
// progress. Observed property: "Action".
class IDefender : public Quor::MVRP::Serialization::ISerializableModel {
public:
    virtual glm::vec3 Origin() const = 0;
    virtual glm::vec3 InterceptionPoint() const = 0;
    // From the origin to the interception point.
    virtual const Easings::Easing& Trajectory() const = 0;
    // The offender it flies at; kept when that offender is disposed.
    virtual std::shared_ptr<Offenders::IOffender> Target() const = 0;
    // The flight; disposing it disposes the defender, and the other way round.
    virtual std::shared_ptr<GameActions::IGameAction> Action() const = 0;
    virtual void SetAction(std::shared_ptr<GameActions::IGameAction> value) = 0;
    // The level index its row's per-level columns are read at.
    virtual int Level() const = 0;
    virtual const DefenderData& StaticData() const = 0;
};

}  // namespace Quorvel::Rockets::Defenders
