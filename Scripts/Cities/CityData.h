#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace Quorvel::Cities {

// One city the globe carries: its name as a localization term key, its population and the
// world position of its marker.
struct CityData {
    std::string LocName;
    int Population = 0;
    glm::vec3 Position{0.0f};
};

}  // namespace Quorvel::Cities
