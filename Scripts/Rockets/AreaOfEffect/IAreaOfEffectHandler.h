#pragma once

#include <memory>

#include "Rockets/AreaOfEffect/AreaOfEffectType.h"
#include "Rockets/Offenders/IOffender.h"
#include "mvrp/Command/ICommand.h"
#include "mvrp/Model/IModel.h"

namespace Quorvel::Rockets::AreaOfEffect {

using OffenderCommand = Quor::MVRP::Command::ICommandOf<std::shared_ptr<Offenders::IOffender>>;

// What a zone does with an offender that enters or leaves it. Either command may be absent.
// Never saved: the feature owning a zone attaches its handlers again after a load.
class IAreaOfEffectHandler : public Quor::MVRP::Model::IModel {
public:
    virtual int Owner() const = 0;
    virtual AreaOfEffectType Type() const = 0;
    virtual std::shared_ptr<OffenderCommand> EnterHandler() const = 0;
    virtual void SetEnterHandler(std::shared_ptr<OffenderCommand> value) = 0;
    virtual std::shared_ptr<OffenderCommand> LeaveHandler() const = 0;
    virtual void SetLeaveHandler(std::shared_ptr<OffenderCommand> value) = 0;
};

}  // namespace Quorvel::Rockets::AreaOfEffect
