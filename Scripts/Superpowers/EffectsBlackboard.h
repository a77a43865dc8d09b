#pragma once

#include "Research/Effects/EffectsBlackboard.h"

namespace Quorvel::Superpowers {

// Every superpower owns one; the superpower code names it from here.
using Research::Effects::EffectsBlackboard;

}  // namespace Quorvel::Superpowers
