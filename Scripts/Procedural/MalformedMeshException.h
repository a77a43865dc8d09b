#pragma once

#include <array>
#include <stdexcept>

namespace Quorvel::Procedural {

// An outline vertex with a third outline neighbour: the outline branches there.
class MalformedMeshException : public std::runtime_error {
public:
    MalformedMeshException(int errorIndex, std::array<int, 3> borderNeighbours);

    int ErrorIndex() const { return errorIndex_; }
    // The vertex's two recorded outline neighbours and the third one found.
    const std::array<int, 3>& BorderNeighbours() const { return borderNeighbours_; }

private:
    int errorIndex_;
    std::array<int, 3> borderNeighbours_;
};

}  // namespace Quorvel::Procedural
