#pragma once

#include <array>
#include <vector>

#include <glm/vec3.hpp>

namespace Quorvel::GlobeBuilder {

// A triangle mesh on the unit sphere.
struct SphereMesh {
    std::vector<glm::dvec3> Vertices;
    std::vector<std::array<int, 3>> Triangles;  // the edges' cross product points away from the centre
};

// Meshes a spherical polygon (an outer ring and holes of unit vectors, in either orientation)
// and refines it until no edge spans more than maxEdge radians, so the mesh follows the sphere.
class SphereMesher {
public:
    static SphereMesh Mesh(const std::vector<glm::dvec3>& outer,
                           const std::vector<std::vector<glm::dvec3>>& holes, double maxEdge);

    // Splits the longest edges (with every triangle that shares them) until none is longer than
    // maxEdge; new vertices lie on the sphere. Keeps the mesh conforming.
    static void Refine(SphereMesh& mesh, double maxEdge);

    // Signed area of a ring seen from outside, by the tangent-plane projection at its centre
    // (positive when it runs counter-clockwise with east right and north up).
    static double Orientation(const std::vector<glm::dvec3>& ring);

    // Whether the ring (a polygon smaller than a hemisphere) contains the point.
    static bool Contains(const std::vector<glm::dvec3>& ring, const glm::dvec3& point);
};

}  // namespace Quorvel::GlobeBuilder
