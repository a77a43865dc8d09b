#pragma once

#include <glm/vec2.hpp>

namespace Quorvel::Engine {
class GameObject;
}

namespace Quorvel::Engine::UI {

// The UI element under a screen point (pixels from the lower-left corner): the object of the
// last drawn visible graphic whose rectangle holds the point, on screen-space canvases and on
// world-space ones facing the main camera; nullptr when there is none.
GameObject* RaycastUi(const glm::vec2& screenPoint);

}  // namespace Quorvel::Engine::UI
