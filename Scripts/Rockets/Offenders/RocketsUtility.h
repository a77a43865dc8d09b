#pragma once

#include <glm/vec3.hpp>

#include "engine/Random/RandomSource.h"

namespace Quorvel::Rockets::Offenders {

struct RocketsUtility {
    // The globe range between two points: their central angle in degrees over 180. 0 when
    // either is (nearly) the centre.
    static float GetGlobeDistance(const glm::vec3& origin, const glm::vec3& destination);

    // `target` turned about the globe's centre by the Euler angles of a uniform point inside the
    // unit ball times `spread` degrees (z about the z axis, then x, then y, all world axes); it
    // stays on the sphere of the target's radius.
    static glm::vec3 AddSpread(const glm::vec3& target, float spread, Engine::IRandomSource& random);

    // A uniform point inside the unit ball.
    static glm::vec3 InsideUnitSphere(Engine::IRandomSource& random);
};

}  // namespace Quorvel::Rockets::Offenders
