#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "GameActions/IActionCommand.h"
#include "Rockets/Offenders/IOffender.h"
#include "mvrp/Command/ICommand.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Rockets {

// A nation's attack on a point of the globe.
class IAttackCommand : public GameActions::IActionCommand<glm::vec3>, public Quor::Reactive::IDisposable {
public:
    // The row the last CanExecute of the available nation chose, or null.
    virtual const OffenderData* SelectedOffenderData() const = 0;
};

// A nation's defence against one chosen incoming offender.
using IManualDefendCommand = Quor::MVRP::Command::ICommandOf<std::shared_ptr<Offenders::IOffender>>;

}  // namespace Quorvel::Rockets
