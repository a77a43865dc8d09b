#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Cities/CitiesData.h"
#include "Globe/CountryInfo.h"
#include "Globe/DamageSystem/DamagePointMesh.h"
#include "Globe/GlobeInfo.h"

namespace Quorvel::Globe {

// Everything the globe scene carries, as stored in the world asset (Assets/Globe/world.qvw).
struct WorldAsset {
    static constexpr std::uint32_t FormatVersion = 1;

    float Radius = 0.0f;
    std::vector<CountryInfoData> Tiles;               // in graph-id order
    std::vector<std::pair<int, int>> NeighbourEdges;  // in the order they are added to the graph
    std::vector<Countries::DamageSystem::DamagePoint> DamagePoints;
    std::vector<Cities::CityData> Cities;

    // The globe of these tiles and edges, standing at the world origin.
    std::shared_ptr<GlobeInfo> CreateGlobeInfo() const;
    std::shared_ptr<Countries::DamageSystem::DamagePointMesh> CreateDamagePointMesh() const;
    std::shared_ptr<Cities::CitiesData> CreateCitiesData() const;
    // Each tile's graph id by its ISO code.
    std::unordered_map<std::string, int> GraphIdsByIsoCode() const;
};

}  // namespace Quorvel::Globe
