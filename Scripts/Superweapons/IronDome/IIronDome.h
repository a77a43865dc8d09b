#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "Rockets/AreaOfEffect/IAreaOfEffect.h"
#include "Rockets/Offenders/IOffender.h"
#include "mvrp/Command/ICommand.h"
#include "mvrp/Serialization/ISerializableModel.h"
#include "reactive/Event.h"
#include "reactive/ReactiveCollection.h"

namespace Quorvel::Superweapons::IronDome {

// One interceptor of a dome's volley: from a launcher's muzzle, at one offender, for the dome's
// owner.
struct IronDomeShootPayload {
    glm::vec3 Origin{0.0f};
    std::shared_ptr<Rockets::Offenders::IOffender> Target;
    int SuperpowerId = 0;
};

using IronDomeShoot = Quor::MVRP::Command::ICommandOf<IronDomeShootPayload>;
using TargetList = Quor::Reactive::ReactiveCollection<std::shared_ptr<Rockets::Offenders::IOffender>>;

class IIronDome;
using ShootCommandSetEvent = Quor::Reactive::Event<IIronDome&>;

// A dome of launchers standing on its zone: while its zone's Spawn step runs it fires a volley,
// one shot per launcher, at the enemy offenders inside, every shot cooldown.
class IIronDome : public Quor::MVRP::Serialization::ISerializableModel {
public:
    virtual int SamsCount() const = 0;
    // Seconds until the next volley may fire; below 0 while nothing was in range.
    virtual float Cooldown() const = 0;
    virtual void SetCooldown(float value) = 0;
    // The latest volley's targets, one per launcher in launcher order; an offender that goes
    // leaves it.
    virtual TargetList& Targets() = 0;
    virtual std::shared_ptr<IronDomeShoot> ShootCommand() const = 0;
    // A command (not null) raises ShootCommandSet.
    virtual void SetShootCommand(std::shared_ptr<IronDomeShoot> value) = 0;
    virtual ShootCommandSetEvent& ShootCommandSet() = 0;
    // The dome goes with it.
    virtual std::shared_ptr<Rockets::AreaOfEffect::IAreaOfEffect> AreaOfEffect() const = 0;
};

}  // namespace Quorvel::Superweapons::IronDome
