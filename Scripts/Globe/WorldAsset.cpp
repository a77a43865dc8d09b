/*
 * Builds the runtime globe, damage mesh, city data and ISO-code lookup from the plain records of
 * the asset, where a tile's position in Tiles serves as its graph id throughout.
 */
#include "Globe/WorldAsset.h"

namespace Quorvel::Globe {

std::shared_ptr<GlobeInfo> WorldAsset::CreateGlobeInfo() const {
    IGlobeInfo::TileList tiles;
    tiles.reserve(Tiles.size());
    for (const auto& tile : Tiles) {
        tiles.push_back(std::make_shared<CountryInfo>(tile));
    }
    Quor::QuorUtilities::Structures::Graph::UndirectedAdjacencyListGraph graph(
        static_cast<int>(Tiles.size()));
    // The edges name tiles by position, so the graph is sized to the tile count first.
    for (const auto& [a, b] : NeighbourEdges) {
        graph.AddEdge(a, b);
    }
    return std::make_shared<GlobeInfo>(std::move(tiles), std::move(graph));
}

std::shared_ptr<Countries::DamageSystem::DamagePointMesh> WorldAsset::CreateDamagePointMesh() const {
    return std::make_shared<Countries::DamageSystem::DamagePointMesh>(DamagePoints);
}

std::shared_ptr<Cities::CitiesData> WorldAsset::CreateCitiesData() const {
    return std::make_shared<Cities::CitiesData>(Cities);
}

std::unordered_map<std::string, int> WorldAsset::GraphIdsByIsoCode() const {
    std::unordered_map<std::string, int> ids;
    for (std::size_t i = 0; i < Tiles.size(); ++i) {
        // emplace keeps the first entry, so if two tiles share an ISO code the lower id stays.
        ids.emplace(Tiles[i].IsoCode, static_cast<int>(i));
    }
    return ids;
}

}  // namespace Quorvel::Globe
