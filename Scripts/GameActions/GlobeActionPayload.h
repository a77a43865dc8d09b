#pragma once

#include <glm/vec3.hpp>

namespace Quorvel::GameActions {

// The argument of a command aimed at a point on the globe.
struct GlobeActionPayload {
    glm::vec3 Target{0.0f};
};

}  // namespace Quorvel::GameActions
