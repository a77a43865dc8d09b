#pragma once

#include <utility>
#include <vector>

#include <glm/vec3.hpp>

namespace Quorvel::Countries::DamageSystem {

// Country graph id -> damage points of that country under a blast, in the order in which
// each country's first point comes in the mesh.
using DamageDistribution = std::vector<std::pair<int, int>>;

class IDamageDealer {
public:
    virtual ~IDamageDealer() = default;
    // `size` is the blast's angular radius in radians.
    virtual void DealDamageInArea(const glm::vec3& center, float size, float damage) = 0;
    // Each country takes count x damage.
    virtual void DistributeDamage(float damage, const DamageDistribution& distribution) = 0;
    virtual DamageDistribution ForecastDamageDistribution(const glm::vec3& center, float size) = 0;
};

}  // namespace Quorvel::Countries::DamageSystem
