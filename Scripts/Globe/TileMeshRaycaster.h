#pragma once

#include <vector>

#include "Globe/ICountryRaycaster.h"
#include "Globe/IGlobeInfo.h"

namespace Quorvel::Globe {

// Ray casts against the tile meshes of a globe, in world space (both faces count).
class TileMeshRaycaster final : public ICountryRaycaster {
public:
    explicit TileMeshRaycaster(const IGlobeInfo& globe);

    std::optional<CountryHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance) const override;

private:
    struct Tile {
        glm::vec3 BoundsCentre{0.0f};
        float BoundsRadius = 0.0f;
        std::vector<glm::vec3> Corners;  // three per triangle, world space
    };
    std::vector<Tile> tiles_;
};

}  // namespace Quorvel::Globe
