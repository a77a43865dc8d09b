/*
 * Pins down an undirected graph over a fixed number of integer nodes: an edge appears in the
 * neighbour lists of both its ends but counts once, and a node number outside the graph throws.
 * The first test has a CapturingLog alive before it adds edges, because a repeated edge is
 * reported as a log message and not as an exception.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "CapturingLog.h"
#include "utilities/Structures/Graph/UndirectedAdjacencyListGraph.h"

namespace {

using Quor::QuorUtilities::Structures::Graph::UndirectedAdjacencyListGraph;
using Quorvel::Testing::CapturingLog;
using List = std::vector<int>;

TEST(UndirectedAdjacencyListGraph, EdgesAreStoredBothWaysOnce) {
    CapturingLog log;
    UndirectedAdjacencyListGraph graph(6);
    const auto& two = graph.Adjacent(2);  // a live view
    graph.AddEdge(2, 5);
    EXPECT_EQ(two, List{5});
    EXPECT_EQ(graph[5], List{2});
    EXPECT_EQ(graph.EdgeCount(), 1);
    EXPECT_TRUE(log.Messages().empty());

    graph.AddEdge(2, 5);
    graph.AddEdge(5, 2);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"You're trying to add an edge twice",
                                                        "You're trying to add an edge twice"}));
    EXPECT_EQ(graph.EdgeCount(), 1);
    EXPECT_EQ(graph.Degree(5), 1);

    graph.AddEdge(2, 1);
    // The reference taken before the first edge still shows the change, so node 2's list must stay
    // the same object; neighbours keep the order of adding, 5 before 1.
    EXPECT_EQ(two, (List{5, 1}));
    // The ends are given the other way round than when the edge was added, and it still leaves
    // both lists.
    graph.RemoveEdge(5, 2);
    EXPECT_EQ(two, List{1});
    EXPECT_TRUE(graph[5].empty());
    EXPECT_EQ(graph.EdgeCount(), 1);
    graph.RemoveEdge(0, 4);  // absent: nothing
    EXPECT_EQ(graph.EdgeCount(), 1);
}

TEST(UndirectedAdjacencyListGraph, SelfLoopCountsOnce) {
    UndirectedAdjacencyListGraph graph(4);
    graph.AddEdge(3, 3);
    EXPECT_EQ(graph[3], List{3});
    // A loop has a single end node, so it is listed once and adds 1 to the degree, not 2.
    EXPECT_EQ(graph.Degree(3), 1);
    EXPECT_EQ(graph.EdgeCount(), 1);
    graph.RemoveEdge(3, 3);
    EXPECT_TRUE(graph[3].empty());
    EXPECT_EQ(graph.EdgeCount(), 0);
}

TEST(UndirectedAdjacencyListGraph, NodeOutsideTheGraphThrows) {
    UndirectedAdjacencyListGraph graph(3);
    EXPECT_EQ(graph.NodeCount(), 3);
    // Three nodes are numbered 0 to 2. Node 0 is valid and 3 is not, so the zero count at the end
    // shows that the failed call counted nothing.
    EXPECT_THROW(graph.AddEdge(0, 3), std::out_of_range);
    EXPECT_THROW((void)graph.Adjacent(-1), std::out_of_range);
    EXPECT_THROW((void)graph.Degree(7), std::out_of_range);
    EXPECT_EQ(graph.EdgeCount(), 0);
}

}  // namespace
