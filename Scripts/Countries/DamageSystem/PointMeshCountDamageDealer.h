#pragma once

#include <memory>
#include <vector>

#include "Countries/DamageSystem/IDamageDealer.h"
#include "Countries/ICountryController.h"
#include "Globe/DamageSystem/IDamagePointMesh.h"

namespace Quorvel::Countries::DamageSystem {

// Damage spread over the damage points under a blast: every point inside deals the damage
// once to its country. One reused list serves every forecast (main thread only).
class PointMeshCountDamageDealer final : public IDamageDealer {
public:
    PointMeshCountDamageDealer(std::shared_ptr<const IDamagePointMesh> pointMesh,
                               std::shared_ptr<ICountryController> countryController)
        : pointMesh_(std::move(pointMesh)), countryController_(std::move(countryController)) {}

    void DealDamageInArea(const glm::vec3& center, float size, float damage) override;
    void DistributeDamage(float damage, const DamageDistribution& distribution) override;
    DamageDistribution ForecastDamageDistribution(const glm::vec3& center, float size) override;

private:
    std::shared_ptr<const IDamagePointMesh> pointMesh_;
    std::shared_ptr<ICountryController> countryController_;
    std::vector<DamagePointDistance> damagePoints_;
};

}  // namespace Quorvel::Countries::DamageSystem
