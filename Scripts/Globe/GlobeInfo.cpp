#include "Globe/GlobeInfo.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "utilities/Math/VectorMath.h"

namespace Quorvel::Globe {

GlobeInfo::GlobeInfo(TileList tiles, Quor::QuorUtilities::Structures::Graph::UndirectedAdjacencyListGraph graph,
                     glm::vec3 position)
    : _tiles(std::move(tiles)), _graph(std::move(graph)), _position(position) {
    if (_graph.NodeCount() != static_cast<int>(_tiles.size())) {
        throw std::invalid_argument("The neighbour graph has " + std::to_string(_graph.NodeCount()) +
                                    " nodes for " + std::to_string(_tiles.size()) + " tiles");
    }
    for (std::size_t i = 0; i < _tiles.size(); ++i) {
        if (!_tiles[i]) {
            throw std::invalid_argument("Tile " + std::to_string(i) + " is missing");
        }
        if (!_tilesLookup.emplace(_tiles[i].get(), static_cast<int>(i)).second) {
            throw std::invalid_argument("Tile " + std::to_string(i) + " stands twice on the globe");
        }
    }
}

const ICountryInfo& GlobeInfo::Tile(int graphId) const {
    if (graphId < 0 || graphId >= static_cast<int>(_tiles.size())) {
        throw std::out_of_range("No tile with graph id " + std::to_string(graphId));
    }
    return *_tiles[static_cast<std::size_t>(graphId)];
}

float GlobeInfo::Radius() const {
    return glm::length(Tile(0).Transform().LocalPosition);
}

int GlobeInfo::IndexOf(const ICountryInfo& tile) const {
    const auto found = _tilesLookup.find(&tile);
    return found == _tilesLookup.end() ? -1 : found->second;
}

bool GlobeInfo::AreNeighbours(int first, int second) const {
    const auto& adjacent = _graph.Adjacent(first);
    return std::find(adjacent.begin(), adjacent.end(), second) != adjacent.end();
}

float GlobeInfo::GetAngleBetweenPoints(const glm::vec3& p1, const glm::vec3& p2) const {
    return Quor::QuorUtilities::Science::VectorMath::AngleDegrees(p1 - _position, p2 - _position);
}

}  // namespace Quorvel::Globe
