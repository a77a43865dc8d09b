/*
 * Extends the editable graph with a query for a node's degree.
 */
#pragma once

#include "utilities/Structures/Graph/IGraph.h"

namespace Quor::QuorUtilities::Structures::Graph {

class IUndirectedGraph : public IGraph {
public:
    virtual int Degree(int node) const = 0;
};

}  // namespace Quor::QuorUtilities::Structures::Graph
