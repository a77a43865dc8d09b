#pragma once

#include <memory>
#include <unordered_set>

#include <glm/vec3.hpp>

#include "Globe/DamageSystem/DamagePointMesh.h"
#include "Globe/ICountryRaycaster.h"
#include "Globe/IGlobeInfo.h"

namespace Quorvel::Countries::DamageSystem {

// Authoring: spreads damage points evenly over the globe and gives each the tile under it.
class DamagePointMeshBuilder {
public:
    DamagePointMeshBuilder(std::shared_ptr<const Globe::IGlobeInfo> globeInfo,
                           std::shared_ptr<const Globe::ICountryRaycaster> countryLayer);

    // About pointDensity points in rings of equal spacing; ocean points are dropped; then every
    // tile without a point gets one.
    void GeneratePoints(int pointDensity);
    // Adds the point for the tile under it, if any.
    void AddPoint(const Quor::QuorUtilities::Science::Coordinates::Spherical& spherical);
    // Forces a point for a country, moved onto the tile surface under it.
    void AddPoint(const glm::vec3& point, int countryID);
    void AddPointToMesh(const Quor::QuorUtilities::Science::Coordinates::Spherical& spherical, int countryID);
    void EnsureEachCountryHasAPoint();
    // Every tile with fewer than `minimum` points gets, in place of its points, those of the
    // first finer lattice (pointDensity x 2^2, x 3^2, ...) that lays at least `minimum` on it.
    void EnsureEachCountryHasPoints(int minimum, int pointDensity);
    void Clear();

    DamagePointMesh& Result() { return result_; }
    const DamagePointMesh& Result() const { return result_; }

private:
    // The graph id of the tile under a point on the globe, or -1 over the ocean.
    int TileUnder(const Quor::QuorUtilities::Science::Coordinates::Spherical& spherical) const;

    std::shared_ptr<const Globe::IGlobeInfo> globeInfo_;
    std::shared_ptr<const Globe::ICountryRaycaster> countryLayer_;
    std::unordered_set<int> countriesWithPoints_;
    DamagePointMesh result_;
};

}  // namespace Quorvel::Countries::DamageSystem
