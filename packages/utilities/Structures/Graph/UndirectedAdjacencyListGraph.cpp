/*
 * Keeps an undirected graph as one neighbour list per node, writing an edge into the lists of both
 * ends and counting it once. Access by id goes through Node, which checks the range, so an edit
 * validates both ids before it changes anything. The edits must keep the lists and edgeCount_ in
 * step, because Degree reads a list while EdgeCount reads only the counter.
 */
#include "utilities/Structures/Graph/UndirectedAdjacencyListGraph.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "logging/QuorLog.h"

namespace Quor::QuorUtilities::Structures::Graph {

UndirectedAdjacencyListGraph::UndirectedAdjacencyListGraph(int nodeCount) {
    // Checked before the cast, which would turn -1 into a huge size.
    if (nodeCount < 0) {
        throw std::out_of_range("A graph cannot have " + std::to_string(nodeCount) + " nodes");
    }
    nodes_.resize(static_cast<std::size_t>(nodeCount));
}

const GraphNode& UndirectedAdjacencyListGraph::Node(int nodeId) const {
    if (nodeId < 0 || nodeId >= NodeCount()) {
        throw std::out_of_range("Graph node " + std::to_string(nodeId) + " is outside 0.." +
                                std::to_string(NodeCount() - 1));
    }
    return nodes_[static_cast<std::size_t>(nodeId)];
}

GraphNode& UndirectedAdjacencyListGraph::Node(int nodeId) {
    return const_cast<GraphNode&>(std::as_const(*this).Node(nodeId));
}

int UndirectedAdjacencyListGraph::Degree(int node) const {
    return static_cast<int>(Node(node).Adjacent.size());
}

void UndirectedAdjacencyListGraph::AddEdge(int a, int b) {
    auto& first = Node(a).Adjacent;
    auto& second = Node(b).Adjacent;
    if (std::find(first.begin(), first.end(), b) != first.end()) {
        Quorvel::Utilities::Logging::QuorLog::Warning("You're trying to add an edge twice");
        return;
    }
    first.push_back(b);
    // For a self-loop both references name one list, so a second push would store the node twice.
    if (a != b) {
        second.push_back(a);
    }
    ++edgeCount_;
}

void UndirectedAdjacencyListGraph::RemoveEdge(int a, int b) {
    auto& first = Node(a).Adjacent;
    auto& second = Node(b).Adjacent;
    const auto it = std::find(first.begin(), first.end(), b);
    if (it == first.end()) {
        return;
    }
    first.erase(it);
    // After a self-loop's erase this searches the same list again and finds nothing, hence the
    // check.
    const auto back = std::find(second.begin(), second.end(), a);
    if (back != second.end()) {
        second.erase(back);
    }
    --edgeCount_;
}

int UndirectedAdjacencyListGraph::NodeCount() const {
    return static_cast<int>(nodes_.size());
}

int UndirectedAdjacencyListGraph::EdgeCount() const {
    return edgeCount_;
}

const std::vector<int>& UndirectedAdjacencyListGraph::operator[](int nodeId) const {
    return Adjacent(nodeId);
}

const std::vector<int>& UndirectedAdjacencyListGraph::Adjacent(int nodeId) const {
    return Node(nodeId).Adjacent;
}

}  // namespace Quor::QuorUtilities::Structures::Graph
