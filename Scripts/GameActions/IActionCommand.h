#pragma once

#include "mvrp/Command/ICommand.h"

namespace Quorvel::GameActions {

// A parameterised command that can also say whether it is offered at all now (its button
// is shown), as against whether it can run for one argument.
template <class TParam>
class IActionCommand : public Quor::MVRP::Command::ICommandOf<TParam> {
public:
    virtual bool IsAvailable() = 0;
};

}  // namespace Quorvel::GameActions
