#pragma once

#include <vector>

namespace Quor::QuorUtilities::Structures::Graph {

// A read-only view of a graph over the node ids 0 to NodeCount - 1.
class IImmutableGraph {
public:
    virtual ~IImmutableGraph() = default;
    virtual int NodeCount() const = 0;
    virtual int EdgeCount() const = 0;
    // The node's neighbours in the order the edges were added; the live list, so it reflects
    // later changes. An id outside the graph throws std::out_of_range.
    virtual const std::vector<int>& operator[](int nodeId) const = 0;
    virtual const std::vector<int>& Adjacent(int nodeId) const = 0;
};

}  // namespace Quor::QuorUtilities::Structures::Graph
