#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/Scene/GameObject.h"

namespace Quorvel::GlobeInput {

// What a globe press hit: the scene object of the collider and the world point.
struct InputSignal {
    std::shared_ptr<Engine::GameObject> Object;
    glm::vec3 Position{0.0f};
};

}  // namespace Quorvel::GlobeInput
