/*
 * Keeps the globe's tiles in graph-id order together with their neighbour graph. The constructor
 * rejects tiles and graphs that do not match, then builds two indexes: a map from tile object to
 * id for IndexOf, and a bit matrix for AreNeighbours. The other methods are const, so neither
 * index goes stale.
 */
#include "Globe/GlobeInfo.h"

#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "utilities/Math/VectorMath.h"

namespace Quorvel::Globe {

GlobeInfo::GlobeInfo(TileList tiles,
                     Quor::QuorUtilities::Structures::Graph::UndirectedAdjacencyListGraph graph,
                     glm::vec3 position)
    : tiles_(std::move(tiles)), graph_(std::move(graph)), position_(position) {
    if (graph_.NodeCount() != static_cast<int>(tiles_.size())) {
        throw std::invalid_argument("The neighbour graph has " + std::to_string(graph_.NodeCount()) +
                                    " nodes for " + std::to_string(tiles_.size()) + " tiles");
    }
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        if (!tiles_[i]) {
            throw std::invalid_argument("Tile " + std::to_string(i) + " is missing");
        }
        // Identity is the object's address; two separate tiles with equal data are accepted.
        if (!tilesLookup_.emplace(tiles_[i].get(), static_cast<int>(i)).second) {
            throw std::invalid_argument("Tile " + std::to_string(i) + " stands twice on the globe");
        }
    }
    const auto count = static_cast<std::size_t>(graph_.NodeCount());
    // Rounds up to whole 64-bit words per row: 64 tiles need one word, 65 need two.
    rowWords_ = (count + 63) / 64;
    neighbourBits_.assign(count * rowWords_, 0);
    for (std::size_t first = 0; first < count; ++first) {
        for (const int second : graph_.Adjacent(static_cast<int>(first))) {
            const auto bit = static_cast<std::size_t>(second);
            // Neighbour 70 sets bit 6 of word 1 in the row of `first`.
            neighbourBits_[first * rowWords_ + bit / 64] |= std::uint64_t{1} << (bit % 64);
        }
    }
}

const ICountryInfo& GlobeInfo::Tile(int graphId) const {
    if (graphId < 0 || graphId >= static_cast<int>(tiles_.size())) {
        throw std::out_of_range("No tile with graph id " + std::to_string(graphId));
    }
    return *tiles_[static_cast<std::size_t>(graphId)];
}

float GlobeInfo::Radius() const {
    // Takes tile 0 as the measure for all tiles; a globe without tiles throws std::out_of_range
    // here.
    return glm::length(Tile(0).Transform().LocalPosition);
}

int GlobeInfo::IndexOf(const ICountryInfo& tile) const {
    const auto found = tilesLookup_.find(&tile);
    return found == tilesLookup_.end() ? -1 : found->second;
}

bool GlobeInfo::AreNeighbours(int first, int second) const {
    const int count = graph_.NodeCount();
    if (first < 0 || first >= count) {
        (void)graph_.Adjacent(first);  // the graph's own out_of_range for an unknown node
    }
    // An unknown `second` counts as no neighbour. Without this check, 64 on a globe of 10 tiles
    // would read a bit from the next row.
    if (second < 0 || second >= count) {
        return false;
    }
    const auto bit = static_cast<std::size_t>(second);
    return (neighbourBits_[static_cast<std::size_t>(first) * rowWords_ + bit / 64] >> (bit % 64) & 1u) != 0;
}

float GlobeInfo::GetAngleBetweenPoints(const glm::vec3& p1, const glm::vec3& p2) const {
    return Quor::QuorUtilities::Science::VectorMath::AngleDegrees(p1 - position_, p2 - position_);
}

}  // namespace Quorvel::Globe
