#pragma once

#include <glm/vec2.hpp>

namespace Quorvel::Engine {
class GameObject;
}

namespace Quorvel::Engine::UI {

// The UI node under a screen point (pixels from the lower-left corner) as the UI is now: the
// object of the topmost raycast target (see UiFrame), on screen-space canvases and on
// world-space ones facing their camera; nullptr when there is none.
GameObject* RaycastUi(const glm::vec2& screenPoint);

}  // namespace Quorvel::Engine::UI
