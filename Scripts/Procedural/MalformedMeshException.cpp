/*
 * Builds the error text from the vertex index and keeps the index and neighbours for the handler
 * to read.
 */
#include "Procedural/MalformedMeshException.h"

#include <string>

namespace Quorvel::Procedural {

MalformedMeshException::MalformedMeshException(int errorIndex, std::array<int, 3> borderNeighbours)
    : std::runtime_error("Malformed mesh at point: " + std::to_string(errorIndex)),
      errorIndex_(errorIndex),
      borderNeighbours_(borderNeighbours) {}

}  // namespace Quorvel::Procedural
