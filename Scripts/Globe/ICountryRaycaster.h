#pragma once

#include <optional>

#include <glm/vec3.hpp>

namespace Quorvel::Globe {

struct CountryHit {
    int TileIndex = -1;  // graph id of the tile hit
    glm::vec3 Point{0.0f};
    float Distance = 0.0f;
};

// Ray casts against the country tiles (the country layer).
class ICountryRaycaster {
public:
    virtual ~ICountryRaycaster() = default;
    // The nearest tile hit along the ray within maxDistance; direction need not be normalized.
    virtual std::optional<CountryHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance) const = 0;
};

}  // namespace Quorvel::Globe
