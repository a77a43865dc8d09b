#pragma once

#include <vector>

namespace Quor::QuorUtilities::Structures::Graph {

// One node of an adjacency-list graph: its neighbours in the order the edges were added.
struct GraphNode {
    std::vector<int> Adjacent;
};

}  // namespace Quor::QuorUtilities::Structures::Graph
