#pragma once

#include <array>
#include <stdexcept>

namespace Quorvel::Procedural {

// An outline vertex with a third outline neighbour: the outline branches there.
class MalformedMeshException : public std::runtime_error {
public:
    MalformedMeshException(int errorIndex, std::array<int, 3> borderNeighbours);

    int ErrorIndex() const { return _errorIndex; }
    // The vertex's two recorded outline neighbours and the third one found.
    const std::array<int, 3>& BorderNeighbours() const { return _borderNeighbours; }

private:
    int _errorIndex;
    std::array<int, 3> _borderNeighbours;
};

}  // namespace Quorvel::Procedural
