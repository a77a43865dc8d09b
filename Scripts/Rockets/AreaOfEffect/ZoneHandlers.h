#pragma once

#include <functional>
#include <memory>
#include <utility>

#include <glm/vec3.hpp>

#include "GameActions/IGameAction.h"
#include "Rockets/AreaOfEffect/IAreaOfEffect.h"
#include "Rockets/AreaOfEffect/IAreaOfEffectHandler.h"
#include "mvrp/Command/Command.h"
#include "mvrp/Model/ModelFactory.h"

namespace Quorvel::Rockets::AreaOfEffect {

// The factories a feature opens its zones with: a zone of (owner, type, centre, degrees, action),
// and a handler of (owner, type).
using ZoneFactory = Quor::MVRP::Model::IModelFactory<IAreaOfEffect, int, AreaOfEffectType, glm::vec3, float,
                                                     std::shared_ptr<GameActions::IGameAction>>;
using ZoneHandlerFactory = Quor::MVRP::Model::IModelFactory<IAreaOfEffectHandler, int, AreaOfEffectType>;

using OffenderAction = std::function<void(const std::shared_ptr<Offenders::IOffender>&)>;

// An enter or leave command of a zone that runs a function of the offender.
class OffenderZoneCommand final
    : public Quor::MVRP::Command::CommandOf<std::shared_ptr<Offenders::IOffender>, OffenderCommand> {
public:
    explicit OffenderZoneCommand(OffenderAction run) : run_(std::move(run)) {}

protected:
    void ExecuteImpl() override { run_(Value); }

private:
    OffenderAction run_;
};

// Adds to `zone` a handler of its owner and type that runs `onEnter` for each offender coming in
// and, when given, `onLeave` for each one going out.
inline std::shared_ptr<IAreaOfEffectHandler> AddZoneHandler(ZoneHandlerFactory& handlers, IAreaOfEffect& zone,
                                                            OffenderAction onEnter,
                                                            OffenderAction onLeave = {}) {
    auto handler = handlers.Create(zone.Owner(), zone.Type());
    handler->SetEnterHandler(std::make_shared<OffenderZoneCommand>(std::move(onEnter)));
    if (onLeave) {
        handler->SetLeaveHandler(std::make_shared<OffenderZoneCommand>(std::move(onLeave)));
    }
    zone.Handlers().Add(handler);
    return handler;
}

}  // namespace Quorvel::Rockets::AreaOfEffect
