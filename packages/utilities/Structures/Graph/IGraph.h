/*
 * Adds edge insertion and removal by node id to the read-only graph view.
 */
#pragma once

#include "utilities/Structures/Graph/IImmutableGraph.h"

namespace Quor::QuorUtilities::Structures::Graph {

class IGraph : public IImmutableGraph {
public:
    virtual void AddEdge(int a, int b) = 0;
    virtual void RemoveEdge(int a, int b) = 0;
};

}  // namespace Quor::QuorUtilities::Structures::Graph
