#pragma once

#include "engine/Scene/Component.h"

namespace Quorvel::Engine {

// The component through which clips animate the object it sits on.
class Animator : public Component {};

}  // namespace Quorvel::Engine
