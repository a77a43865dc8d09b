/*
 * Meshes polygons on the unit sphere by flattening them onto a tangent plane, triangulating there
 * and carrying the triangles back to the original vectors. The way back needs no inverse
 * projection, since flat points and sphere vertices share their indices. Refinement then works on
 * the sphere alone, splitting long edges until the flat triangles follow the curve. The
 * orientation and containment tests use the same kind of projection, so each of them throws when a
 * ring reaches too far from its centre.
 */
#include "globe-builder/SphereMesher.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>

#include <glm/geometric.hpp>

#include "globe-builder/PolygonTriangulator.h"

namespace Quorvel::GlobeBuilder {

namespace {

// Tangent plane at the normalized sum of a ring's vertices, with axes for flat coordinates. The
// vertices must not cancel out, or there is no direction to normalize.
struct Plane {
    glm::dvec3 Centre;
    glm::dvec3 East;
    glm::dvec3 North;

    explicit Plane(const std::vector<glm::dvec3>& ring) {
        glm::dvec3 sum(0.0);
        for (const auto& p : ring) {
            sum += p;
        }
        Centre = glm::normalize(sum);
        glm::dvec3 north = glm::dvec3(0, 1, 0) - Centre * Centre.y;
        // At a pole the y axis has no part left in the plane, so the z axis serves as north.
        if (glm::length(north) < 1e-9) {
            north = glm::dvec3(0, 0, 1);
        }
        North = glm::normalize(north);
        // For Centre (0,0,1) and North (0,1,0) this gives (-1,0,0). East cross North therefore
        // points inwards, which is why Mesh swaps two corners of each triangle.
        East = glm::cross(Centre, North);
    }

    // Gnomonic projection: great circles become straight lines.
    Point2 Project(const glm::dvec3& p) const {
        const double d = glm::dot(p, Centre);
        // Dividing by d grows without bound towards 90 degrees from the centre and mirrors points
        // beyond it; 0.05 stops at about 87 degrees.
        if (d < 0.05) {
            throw std::runtime_error("a polygon spans more than a hemisphere");
        }
        const glm::dvec3 q = p / d;
        return {glm::dot(q, East), glm::dot(q, North)};
    }
};

// Both directions of an edge give one key: (7,3) and (3,7) each put 3 in the high half and 7 in
// the low half.
std::uint64_t EdgeKey(int a, int b) {
    const auto lo = static_cast<std::uint32_t>(std::min(a, b));
    const auto hi = static_cast<std::uint32_t>(std::max(a, b));
    return (static_cast<std::uint64_t>(lo) << 32) | hi;
}

double Angle(const glm::dvec3& a, const glm::dvec3& b) {
    // Rounding can push the dot product of two unit vectors just past 1, where acos would return
    // NaN.
    return std::acos(std::clamp(glm::dot(a, b), -1.0, 1.0));
}

}  // namespace

double SphereMesher::Orientation(const std::vector<glm::dvec3>& ring) {
    const Plane plane(ring);
    std::vector<Point2> points;
    std::vector<int> indices;
    for (const auto& p : ring) {
        indices.push_back(static_cast<int>(points.size()));
        points.push_back(plane.Project(p));
    }
    return PolygonTriangulator::SignedArea2(points, indices);
}

bool SphereMesher::Contains(const std::vector<glm::dvec3>& ring, const glm::dvec3& point) {
    const Plane plane(ring);
    // Points far from the centre are simply outside; this test must precede Project, which would
    // throw for them.
    if (glm::dot(point, plane.Centre) < 0.05) {
        return false;
    }
    const Point2 p = plane.Project(point);
    // Even-odd rule: each edge crossed by a ray from p towards +X flips the answer, so the ring
    // may run either way. An edge is counted only if its ends differ in being above p, which also
    // rules out dividing by zero.
    bool inside = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Point2 a = plane.Project(ring[i]);
        const Point2 b = plane.Project(ring[j]);
        if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < (b.X - a.X) * (p.Y - a.Y) / (b.Y - a.Y) + a.X) {
            inside = !inside;
        }
    }
    return inside;
}

SphereMesh SphereMesher::Mesh(const std::vector<glm::dvec3>& outer,
                              const std::vector<std::vector<glm::dvec3>>& holes, double maxEdge) {
    // Holes are projected on the outer ring's plane as well, so all rings share one set of flat
    // coordinates.
    const Plane plane(outer);
    SphereMesh mesh;
    std::vector<Point2> points;
    // Vertices and points must grow together, because the triangulator's indices are used on both.
    // Only the index list is reversed to get the wanted direction; the vertices stay in the
    // caller's order.
    const auto add = [&](const std::vector<glm::dvec3>& ring, bool counterClockwise) {
        std::vector<int> indices;
        for (const auto& p : ring) {
            indices.push_back(static_cast<int>(mesh.Vertices.size()));
            mesh.Vertices.push_back(p);
            points.push_back(plane.Project(p));
        }
        if ((PolygonTriangulator::SignedArea2(points, indices) > 0) != counterClockwise) {
            std::reverse(indices.begin(), indices.end());
        }
        return indices;
    };
    std::vector<int> outerIndices = add(outer, true);
    std::vector<std::vector<int>> holeIndices;
    for (const auto& hole : holes) {
        holeIndices.push_back(add(hole, false));
    }
    for (const auto& t : PolygonTriangulator::Triangulate(points, outerIndices, holeIndices)) {
        // A corner repeated by a hole's bridge leaves no area and shares no outline edge.
        if (t[0] == t[1] || t[1] == t[2] || t[2] == t[0]) {
            continue;
        }
        // Counter-clockwise with east right and north up is clockwise by the cross product.
        mesh.Triangles.push_back({t[0], t[2], t[1]});
    }
    Refine(mesh, maxEdge);
    return mesh;
}

void SphereMesher::Refine(SphereMesh& mesh, double maxEdge) {
    // Each pass splits every edge longer than maxEdge at its midpoint on the sphere. Whether an
    // edge splits depends on the edge alone, so both triangles beside it agree and the mesh
    // stays conforming; each triangle is then cut into 2, 3 or 4 by its split edges.
    const auto length = [&](int a, int b) {
        return Angle(mesh.Vertices[static_cast<std::size_t>(a)], mesh.Vertices[static_cast<std::size_t>(b)]);
    };
    // A pass halves long edges: 1 radian against a maxEdge of 0.3 becomes 0.5, then 0.25. The
    // limit turns endless splitting into an exception.
    for (int pass = 0; pass < 64; ++pass) {
        // Shared by all triangles of a pass, so the second triangle on an edge gets the vertex
        // made by the first instead of a duplicate that would open a seam.
        std::unordered_map<std::uint64_t, int> midpoints;
        const auto midpoint = [&](int a, int b) {
            if (length(a, b) <= maxEdge) {
                return -1;
            }
            // The current vertex count is the index the new midpoint will take, so it must be read
            // before the push.
            const auto [it, added] =
                midpoints.try_emplace(EdgeKey(a, b), static_cast<int>(mesh.Vertices.size()));
            if (added) {
                mesh.Vertices.push_back(glm::normalize(mesh.Vertices[static_cast<std::size_t>(a)] +
                                                       mesh.Vertices[static_cast<std::size_t>(b)]));
            }
            return it->second;
        };
        std::vector<std::array<int, 3>> next;
        next.reserve(mesh.Triangles.size() * 2);
        for (auto tri : mesh.Triangles) {
            std::array<int, 3> mids{};
            int splits = 0;
            for (std::size_t k = 0; k < 3; ++k) {
                mids[k] = midpoint(tri[k], tri[(k + 1) % 3]);
                splits += mids[k] >= 0 ? 1 : 0;
            }
            if (splits == 0) {
                next.push_back(tri);
                continue;
            }
            // Rotate so that the pattern starts at edge 0: a split first edge, and for two
            // splits the unsplit edge last.
            std::size_t r = 0;
            if (splits == 1) {
                while (mids[r] < 0)
                    ++r;
            } else if (splits == 2) {
                while (mids[(r + 2) % 3] >= 0)
                    ++r;
            }
            const int a = tri[r], b = tri[(r + 1) % 3], c = tri[(r + 2) % 3];
            const int mab = mids[r], mbc = mids[(r + 1) % 3], mca = mids[(r + 2) % 3];
            if (splits == 1) {
                next.push_back({a, mab, c});
                next.push_back({mab, b, c});
            } else if (splits == 2) {
                next.push_back({mab, b, mbc});
                // The quad a, mab, mbc, c: cut along its shorter diagonal.
                if (length(a, mbc) <= length(mab, c)) {
                    next.push_back({a, mab, mbc});
                    next.push_back({a, mbc, c});
                } else {
                    next.push_back({a, mab, c});
                    next.push_back({mab, mbc, c});
                }
            } else {
                next.push_back({a, mab, mca});
                next.push_back({mab, b, mbc});
                next.push_back({mca, mbc, c});
                next.push_back({mab, mbc, mca});
            }
        }
        // A split triangle yields at least two, so an equal count means that no edge was too long.
        const bool done = next.size() == mesh.Triangles.size();
        mesh.Triangles = std::move(next);
        if (done) {
            return;
        }
    }
    throw std::runtime_error("the mesh does not converge while refining");
}

}  // namespace Quorvel::GlobeBuilder
