#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "GameActions/IGameAction.h"
#include "Rockets/AreaOfEffect/AreaOfEffectType.h"
#include "Rockets/AreaOfEffect/IAreaOfEffectHandler.h"
#include "mvrp/Serialization/ISerializableModel.h"
#include "reactive/ReactiveCollection.h"

namespace Quorvel::Rockets::AreaOfEffect {

using HandlerList = Quor::Reactive::ReactiveCollection<std::shared_ptr<IAreaOfEffectHandler>>;

// A circular zone on the globe, kept alive by its action, that runs its handlers for every
// offender flying into and out of it.
class IAreaOfEffect : public Quor::MVRP::Serialization::ISerializableModel {
public:
    // The catalogue id of the owning superpower.
    virtual int Owner() const = 0;
    virtual AreaOfEffectType Type() const = 0;
    virtual glm::vec3 Center() const = 0;
    // Degrees, seen from the globe's centre.
    virtual float AngleRadius() const = 0;
    // Disposing it disposes the zone.
    virtual std::shared_ptr<GameActions::IGameAction> Action() const = 0;
    virtual void SetAction(std::shared_ptr<GameActions::IGameAction> value) = 0;
    // In the order they run; a disposed handler leaves the list.
    virtual HandlerList& Handlers() = 0;
    virtual void SetHandlers(std::vector<std::shared_ptr<IAreaOfEffectHandler>> value) = 0;
};

}  // namespace Quorvel::Rockets::AreaOfEffect
