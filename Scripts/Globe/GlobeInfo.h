#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Globe/IGlobeInfo.h"
#include "utilities/Structures/Graph/UndirectedAdjacencyListGraph.h"

namespace Quorvel::Globe {

class GlobeInfo final : public IGlobeInfo {
public:
    // The graph must have one node per tile and every tile must be a distinct object
    // (std::invalid_argument otherwise); the lookup from tile to graph id is built here.
    GlobeInfo(TileList tiles, Quor::QuorUtilities::Structures::Graph::UndirectedAdjacencyListGraph graph,
              glm::vec3 position = glm::vec3(0.0f));

    const TileList& Tiles() const override { return tiles_; }
    const Quor::QuorUtilities::Structures::Graph::IImmutableGraph& Graph() const override { return graph_; }
    float Radius() const override;
    int IndexOf(const ICountryInfo& tile) const override;
    bool AreNeighbours(int first, int second) const override;
    float GetAngleBetweenPoints(const glm::vec3& p1, const glm::vec3& p2) const override;
    glm::vec3 Position() const override { return position_; }

    // The tile with that graph id; an id outside the tiles throws std::out_of_range.
    const ICountryInfo& Tile(int graphId) const;

private:
    TileList tiles_;
    Quor::QuorUtilities::Structures::Graph::UndirectedAdjacencyListGraph graph_;
    glm::vec3 position_;
    std::unordered_map<const ICountryInfo*, int> tilesLookup_;
    // Row `first` of the neighbour matrix, one bit per `second`: the expansion checks ask
    // for a pair many times a frame.
    std::vector<std::uint64_t> neighbourBits_;
    std::size_t rowWords_ = 0;
};

}  // namespace Quorvel::Globe
