/*
 * Turns a blast area into damage per country by counting the damage points inside it. The forecast
 * asks the mesh for the points in range and tallies them by country id, and the distribution step
 * deals each country its count times the damage. DealDamageInArea chains the two, so a forecast
 * and a real blast follow the same counting rule.
 */
#include "Countries/DamageSystem/PointMeshCountDamageDealer.h"

namespace Quorvel::Countries::DamageSystem {

DamageDistribution PointMeshCountDamageDealer::ForecastDamageDistribution(const glm::vec3& center,
                                                                          float size) {
    pointMesh_->GetInRangeNonAlloc(center, size, damagePoints_);
    DamageDistribution distribution;
    for (const auto& found : damagePoints_) {
        const int country = found.Point.CountryId;
        // Neighbouring points mostly share a country, so the latest entry is tried first.
        if (!distribution.empty() && distribution.back().first == country) {
            ++distribution.back().second;
            continue;
        }
        bool counted = false;
        // Reached when the country differs from the latest entry: ids 4, 4, 7, 4 end as (4, 3),
        // (7, 1), never with two entries for 4.
        for (auto& entry : distribution) {
            if (entry.first == country) {
                ++entry.second;
                counted = true;
                break;
            }
        }
        if (!counted) {
            distribution.emplace_back(country, 1);
        }
    }
    return distribution;
}

void PointMeshCountDamageDealer::DistributeDamage(float damage, const DamageDistribution& distribution) {
    for (const auto& [country, count] : distribution) {
        countryController_->DealDamage(country, static_cast<float>(count) * damage);
    }
}

void PointMeshCountDamageDealer::DealDamageInArea(const glm::vec3& center, float size, float damage) {
    DistributeDamage(damage, ForecastDamageDistribution(center, size));
}

}  // namespace Quorvel::Countries::DamageSystem
