#pragma once

#include <unordered_map>
#include <vector>

#include "Globe/DamageSystem/IDamagePointMesh.h"

namespace Quorvel::Countries::DamageSystem {

class DamagePointMesh final : public IDamagePointMesh {
public:
    DamagePointMesh() = default;
    // A mesh over stored points, with the per-country counts rebuilt.
    explicit DamagePointMesh(std::vector<DamagePoint> points);

    void GetInRangeNonAlloc(const glm::vec3& position, float angleRadius,
                            std::vector<DamagePointDistance>& damagePoints) const override;
    int GetCountryPointCount(int countryID) const override;
    DamagePoint GetNearestPointTo(const Quor::QuorUtilities::Science::Coordinates::Spherical& point) const override;
    void Add(const Quor::QuorUtilities::Science::Coordinates::Spherical& point, int countryID) override;
    void Remove(const Quor::QuorUtilities::Science::Coordinates::Spherical& point) override;
    void RemoveAt(int index) override;
    void Clear() override;
    const std::vector<DamagePoint>& Points() const override { return _damagePoints; }

    // Recounts the points per country (after the stored list was loaded).
    void RebuildCounts();

private:
    std::vector<DamagePoint> _damagePoints;
    std::unordered_map<int, int> _countryPointCount;
};

}  // namespace Quorvel::Countries::DamageSystem
