#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Quorvel::Procedural {

// Finds the outline loops of a triangle mesh.
class MeshBorder {
public:
    struct UndirectedEdge {
        int Start;  // the smaller index
        int End;    // the larger index
        UndirectedEdge(int a, int b) : Start(a < b ? a : b), End(a < b ? b : a) {}
        friend bool operator==(const UndirectedEdge&, const UndirectedEdge&) = default;
        std::int32_t GetHashCode() const {
            return End ^ static_cast<std::int32_t>(static_cast<std::uint32_t>(Start) * 397u);
        }
    };

    // Appends one list of vertex indices per outline loop (edges used by an odd number of
    // triangles); result is not cleared. Needs more than two indices (std::invalid_argument).
    // An outline that branches throws MalformedMeshException.
    static void GetBorderIndicesNonAlloc(std::span<const int> indices, std::vector<std::vector<int>>& result);
};

}  // namespace Quorvel::Procedural
