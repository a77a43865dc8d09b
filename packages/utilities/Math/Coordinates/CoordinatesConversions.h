#pragma once

#include <glm/vec3.hpp>

#include "utilities/Math/Coordinates/Spherical.h"

namespace Quor::QuorUtilities::Science::Coordinates {

class CoordinatesConversions {
public:
    static glm::vec3 ToCartesian(const Spherical& s);
    // The zero vector has no direction: it gives Spherical::Zero.
    static Spherical ToSpherical(const glm::vec3& c);
};

}  // namespace Quor::QuorUtilities::Science::Coordinates
