#pragma once

#include <utility>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Easings/Easing.h"

namespace Quorvel::Easings {

class EasingExtensions {
public:
    // The point at t and a rotation facing along the path (forward) with its up axis away from
    // the globe's centre. At or within 1e-4 of the end the direction is taken from just behind.
    static std::pair<glm::vec3, glm::quat> SampleWithTangentOrientation(const Easing& easing, float t);
};

}  // namespace Quorvel::Easings
