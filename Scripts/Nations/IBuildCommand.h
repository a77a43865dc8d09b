#pragma once

#include "GameActions/IActionCommand.h"
#include "Rockets/WeaponType.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Constructions {

// A nation's construction of rockets of one type.
class IBuildCommand : public GameActions::IActionCommand<Rockets::WeaponType>,
                      public Quor::Reactive::IDisposable {};

}  // namespace Quorvel::Constructions
