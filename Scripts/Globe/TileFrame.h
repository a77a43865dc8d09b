#pragma once

#include <glm/vec3.hpp>

#include "Globe/ICountryInfo.h"

namespace Quorvel::Globe {

// The local frame of a tile standing on the globe: its position on the surface, local -X
// pointing away from the centre, local +Y towards the north pole (or +Z at a pole), Z = X x Y.
class TileFrame {
public:
    static TilePose At(const glm::vec3& direction, float radius);
    // A world point (globe at the origin) in the tile's space, and back.
    static glm::vec3 ToLocal(const TilePose& pose, const glm::vec3& world);
    static glm::vec3 ToWorld(const TilePose& pose, const glm::vec3& local);
};

}  // namespace Quorvel::Globe
