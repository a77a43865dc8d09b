#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "Globe/ICountryInfo.h"
#include "utilities/Structures/Graph/IImmutableGraph.h"

namespace Quorvel::Globe {

// The globe: its country tiles in graph-id order and their neighbour graph.
class IGlobeInfo {
public:
    using TileList = std::vector<std::shared_ptr<const ICountryInfo>>;

    virtual ~IGlobeInfo() = default;
    // Tile i has graph id i.
    virtual const TileList& Tiles() const = 0;
    virtual const Quor::QuorUtilities::Structures::Graph::IImmutableGraph& Graph() const = 0;
    // The length of tile 0's local position.
    virtual float Radius() const = 0;
    // The tile's graph id, or -1 when it is not a tile of this globe.
    virtual int IndexOf(const ICountryInfo& tile) const = 0;
    // True when `second` is in the neighbour list of `first`.
    virtual bool AreNeighbours(int first, int second) const = 0;
    // The angle between two world points seen from the globe's centre, in degrees [0, 180];
    // 0 when either point is at the centre.
    virtual float GetAngleBetweenPoints(const glm::vec3& p1, const glm::vec3& p2) const = 0;
    // The world position of the globe object.
    virtual glm::vec3 Position() const = 0;
};

}  // namespace Quorvel::Globe
