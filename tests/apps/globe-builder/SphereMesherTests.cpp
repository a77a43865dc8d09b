/*
 * Checks the flat polygon triangulator and the sphere mesher by measuring their output rather than
 * by comparing exact triangles. Total area, facing, edge length and the number of border loops
 * must come out right, so a different but equally good triangulation still passes. Sphere outlines
 * are longitude/latitude boxes turned into direction vectors, and edge limits are given in
 * radians.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "Procedural/MeshBorder.h"
#include "globe-builder/PolygonTriangulator.h"
#include "globe-builder/SphereMesher.h"
#include "globe-builder/WorldBuilder.h"

namespace {

using namespace Quorvel::GlobeBuilder;

// The cross product is twice a triangle's area as a vector, so half its length is summed. Its dot
// product with the corner sum, which points away from the centre, also checks the facing; the
// small negative tolerance lets slivers pass.
double Area(const SphereMesh& mesh) {
    double area = 0;
    for (const auto& t : mesh.Triangles) {
        const auto& a = mesh.Vertices[static_cast<std::size_t>(t[0])];
        const auto& b = mesh.Vertices[static_cast<std::size_t>(t[1])];
        const auto& c = mesh.Vertices[static_cast<std::size_t>(t[2])];
        const glm::dvec3 n = glm::cross(b - a, c - a);
        EXPECT_GE(glm::dot(n, a + b + c), -1e-12) << "a triangle faces the centre";
        area += glm::length(n) / 2;
    }
    return area;
}

// Flattens the triangles into one index list and counts the closed borders: a solid patch gives 1,
// a patch with one hole gives 2.
std::size_t OutlineLoops(const SphereMesh& mesh) {
    std::vector<int> indices;
    for (const auto& t : mesh.Triangles) {
        indices.insert(indices.end(), t.begin(), t.end());
    }
    std::vector<std::vector<int>> loops;
    Quorvel::Procedural::MeshBorder::GetBorderIndicesNonAlloc(indices, loops);
    return loops.size();
}

std::vector<glm::dvec3> Box(double lon0, double lat0, double lon1, double lat1, bool clockwise) {
    std::vector<glm::dvec3> ring = {DirectionOf(lon0, lat0), DirectionOf(lon1, lat0), DirectionOf(lon1, lat1),
                                    DirectionOf(lon0, lat1)};
    if (clockwise) {
        std::reverse(ring.begin(), ring.end());
    }
    return ring;
}

TEST(PolygonTriangulator, SquareWithAHole) {
    const std::vector<Point2> points = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1, 1}, {1, 3}, {3, 3}, {3, 1}};
    const auto triangles = PolygonTriangulator::Triangulate(points, {0, 1, 2, 3}, {{4, 5, 6, 7}});
    double area = 0;
    for (const auto& t : triangles) {
        const auto& a = points[static_cast<std::size_t>(t[0])];
        const auto& b = points[static_cast<std::size_t>(t[1])];
        const auto& c = points[static_cast<std::size_t>(t[2])];
        const double cross = (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
        EXPECT_GE(cross, 0);
        area += cross / 2;
    }
    // The 4 by 4 square less the 2 by 2 hole leaves 16 - 4 = 12. Eight corners and one hole need 8
    // + 2 - 2 = 8 triangles.
    EXPECT_NEAR(area, 12.0, 1e-9);
    EXPECT_EQ(triangles.size(), 8u);
}

TEST(SphereMesher, RefinedBoxFollowsTheSphereAndKeepsOneOutline) {
    for (const bool clockwise : {false, true}) {
        const SphereMesh mesh =
            SphereMesher::Mesh(Box(10, 10, 30, 25, clockwise), {}, 2.0 * std::numbers::pi / 180);
        for (const auto& t : mesh.Triangles) {
            for (int k = 0; k < 3; ++k) {
                // The angle between two unit vectors. Rounding can push the dot product just past
                // 1, where acos gives NaN, hence the clamp.
                const double edge =
                    std::acos(std::clamp(glm::dot(mesh.Vertices[static_cast<std::size_t>(t[k])],
                                                  mesh.Vertices[static_cast<std::size_t>(t[(k + 1) % 3])]),
                                         -1.0, 1.0));
                EXPECT_LE(edge, 2.0 * std::numbers::pi / 180 + 1e-12);
            }
        }
        // The box covers about 0.087 and an equilateral triangle with 2 degree sides about 0.0005,
        // so some 165 triangles are the least to expect; the upper bound catches runaway
        // refinement.
        EXPECT_GT(mesh.Triangles.size(), 100u);
        EXPECT_LT(mesh.Triangles.size(), 1000u);
        // Box area on the unit sphere: (sin 25 - sin 10) * 20 degrees in radians.
        const double expected =
            (std::sin(25 * std::numbers::pi / 180) - std::sin(10 * std::numbers::pi / 180)) * 20 *
            std::numbers::pi / 180;
        EXPECT_NEAR(Area(mesh), expected, expected * 0.01);
        EXPECT_EQ(OutlineLoops(mesh), 1u);
    }
}

TEST(SphereMesher, HoleIsLeftOpen) {
    const SphereMesh mesh =
        SphereMesher::Mesh(Box(0, 0, 10, 10, false), {Box(3, 3, 6, 6, true)}, 1.0 * std::numbers::pi / 180);
    EXPECT_EQ(OutlineLoops(mesh), 2u);
    EXPECT_FALSE(SphereMesher::Contains(Box(0, 0, 10, 10, false), DirectionOf(20, 5)));
    EXPECT_TRUE(SphereMesher::Contains(Box(0, 0, 10, 10, false), DirectionOf(2, 5)));
}

}  // namespace
