#pragma once

#include "GameActions/IActionCommand.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Expanding {

// A nation's expansion into a neighbouring country, by the target's graph id.
class IExpandCommand : public GameActions::IActionCommand<int>, public Quor::Reactive::IDisposable {};

}  // namespace Quorvel::Expanding
