/*
 * Finds the outline of a triangle mesh. Edges are toggled in a set so that those shared by two
 * triangles cancel out, the survivors are linked into a neighbour table, and the table is walked
 * loop by loop. For triangles 0,1,2 and 0,2,3 the edge 0-2 cancels, and the walk gives 0,1,2,3.
 */
#include "Procedural/MeshBorder.h"

#include <array>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "Procedural/MalformedMeshException.h"

namespace Quorvel::Procedural {

namespace {

struct EdgeHash {
    std::size_t operator()(const MeshBorder::UndirectedEdge& e) const {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(e.GetHashCode()));
    }
};

// An insertion-ordered set of edges with removal, so loops come out in a fixed order.
class OrderedEdgeSet {
public:
    // An edge seen an odd number of times stays. This relies on an edge being equal to its
    // reverse, as neighbouring triangles may list it either way round.
    void Toggle(const MeshBorder::UndirectedEdge& edge) {
        const auto found = index_.find(edge);
        if (found == index_.end()) {
            order_.push_back(edge);
            index_.emplace(edge, std::prev(order_.end()));
        } else {
            order_.erase(found->second);
            index_.erase(found);
        }
    }
    const std::list<MeshBorder::UndirectedEdge>& Items() const { return order_; }

private:
    std::list<MeshBorder::UndirectedEdge> order_;
    // Holds positions in the list, which stay valid when other elements are erased; both
    // containers must change together.
    std::unordered_map<MeshBorder::UndirectedEdge, std::list<MeshBorder::UndirectedEdge>::iterator, EdgeHash>
        index_;
};

}  // namespace

void MeshBorder::GetBorderIndicesNonAlloc(std::span<const int> indices,
                                          std::vector<std::vector<int>>& result) {
    if (indices.size() <= 2) {
        throw std::invalid_argument("GetBorderIndicesNonAlloc needs more than two indices");
    }
    OrderedEdgeSet outline;
    // Leaves out one or two trailing indices that do not form a triangle.
    const std::size_t corners = indices.size() - indices.size() % 3;
    for (std::size_t i = 0; i < corners; ++i) {
        // Wraps within the triangle: corner 3 leads to 4, 4 to 5, and 5 back to 3.
        const std::size_t next = 3 * (i / 3) + (i + 1) % 3;
        outline.Toggle(UndirectedEdge(indices[i], indices[next]));
    }
    // Empty when every edge cancels, as on a closed surface; the result is left as it was.
    if (outline.Items().empty()) {
        return;
    }

    // Two neighbour slots per outline vertex; -1 is an empty slot.
    std::unordered_map<int, std::array<int, 2>> neighbours;
    // Keeps first-seen order, since the hash map's own order is not fixed.
    std::vector<int> vertexOrder;
    const auto link = [&](int vertex, int other) {
        auto [it, added] = neighbours.try_emplace(vertex, std::array<int, 2>{-1, -1});
        if (added) {
            vertexOrder.push_back(vertex);
        }
        auto& slots = it->second;
        if (slots[0] == -1) {
            slots[0] = other;
        } else if (slots[1] == -1) {
            slots[1] = other;
        } else {
            // Thrown before any loop is added, so the caller's result is still unchanged.
            throw MalformedMeshException(vertex, {slots[0], slots[1], other});
        }
    };
    for (const auto& edge : outline.Items()) {
        link(edge.Start, edge.End);
        link(edge.End, edge.Start);
    }

    std::unordered_set<int> visited;
    for (const int start : vertexOrder) {
        if (visited.contains(start)) {
            continue;
        }
        // Loops are appended; whatever the caller already had in the result stays.
        auto& loop = result.emplace_back();
        int previous = -1;
        int current = start;
        while (true) {
            loop.push_back(current);
            visited.insert(current);
            const auto& slots = neighbours.at(current);
            // Takes the neighbour the walk did not come from. At the start previous is -1, so the
            // first slot is taken.
            const int next = (slots[0] != previous || slots[1] == -1) ? slots[0] : slots[1];
            // The start is not repeated at the end of the loop, so users must close it themselves.
            if (next == start || next == -1 || visited.contains(next)) {
                break;
            }
            previous = current;
            current = next;
        }
    }
}

}  // namespace Quorvel::Procedural
