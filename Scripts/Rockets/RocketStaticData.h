#pragma once

#include <vector>

#include "Rockets/WeaponType.h"

namespace Quorvel::Rockets {

// One row of the "Rockets" table.
struct RocketStaticData {
    WeaponType Type = WeaponType::None;
    // Seconds to build one batch at research level 1, 2, 3 ...
    std::vector<float> BuildTime;
    // Seconds a nation waits after launching this rocket.
    float Cooldown = 0.0f;
};

}  // namespace Quorvel::Rockets
