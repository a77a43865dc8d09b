#pragma once

#include <vector>

#include "utilities/Structures/Graph/GraphNode.h"
#include "utilities/Structures/Graph/IUndirectedGraph.h"

namespace Quor::QuorUtilities::Structures::Graph {

// An undirected graph with a fixed node count, held as adjacency lists. A self-loop stands once
// in its node's list. Adding an edge that exists warns on the log and changes nothing.
class UndirectedAdjacencyListGraph : public IUndirectedGraph {
public:
    explicit UndirectedAdjacencyListGraph(int nodeCount = 0);

    int Degree(int node) const override;
    void AddEdge(int a, int b) override;
    void RemoveEdge(int a, int b) override;
    int NodeCount() const override;
    int EdgeCount() const override;
    const std::vector<int>& operator[](int nodeId) const override;
    const std::vector<int>& Adjacent(int nodeId) const override;

private:
    const GraphNode& Node(int nodeId) const;
    GraphNode& Node(int nodeId);

    std::vector<GraphNode> nodes_;
    int edgeCount_ = 0;
};

}  // namespace Quor::QuorUtilities::Structures::Graph
