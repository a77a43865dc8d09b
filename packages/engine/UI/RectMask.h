#pragma once

#include "engine/Scene/Component.h"

namespace Quorvel::Engine::UI {

// Clips everything below its node (drawing and hits) to the node's rectangle: a scroll
// view's viewport. Screen-space canvases only; on a world-space canvas it does nothing.
class RectMask final : public Component {};

}  // namespace Quorvel::Engine::UI
