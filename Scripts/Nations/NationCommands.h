#pragma once

#include <memory>

#include "GameActions/IGlobeActionCommand.h"
#include "Rockets/Offenders/IOffender.h"
#include "mvrp/Command/ICommand.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Rockets {

// A nation's attack on a point of the globe.
class IAttackCommand : public GameActions::IGlobeActionCommand, public Quor::Reactive::IDisposable {};

// A nation's defence against one chosen incoming offender.
using IManualDefendCommand = Quor::MVRP::Command::ICommandOf<std::shared_ptr<Offenders::IOffender>>;

}  // namespace Quorvel::Rockets
