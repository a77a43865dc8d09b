/*
 * Checks the path from a triangle list to a drawn outline: finding the border loops of a mesh,
 * turning a line of points into a flat ribbon, and joining both for a globe tile. Loops may start
 * at any vertex and run either way, so tests compare sorted members and then check that neighbours
 * in the loop are joined by real edges. Meshes whose outline branches must raise an error at the
 * lowest level and become a log entry for the tile.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "CapturingLog.h"
#include "Procedural/GlobeVisualGenerator.h"
#include "Procedural/MalformedMeshException.h"
#include "Procedural/MeshBorder.h"
#include "Procedural/MeshLine.h"

namespace {

using Quorvel::Procedural::GlobeVisualGenerator;
using Quorvel::Procedural::MalformedMeshException;
using Quorvel::Procedural::MeshBorder;
using Quorvel::Procedural::MeshData;
using Quorvel::Procedural::MeshLine;
using Loops = std::vector<std::vector<int>>;

// Takes a copy, so the loop keeps its order for the cycle check.
std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// A loop is a cycle: each consecutive pair must be an outline edge.
bool IsCycleOf(const std::vector<int>& loop, const std::vector<std::pair<int, int>>& edges) {
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const int a = loop[i];
        // The modulo pairs the last vertex with the first, so a loop that does not close is
        // rejected.
        const int b = loop[(i + 1) % loop.size()];
        const bool found = std::any_of(edges.begin(), edges.end(), [&](const auto& e) {
            return (e.first == a && e.second == b) || (e.first == b && e.second == a);
        });
        if (!found) {
            return false;
        }
    }
    return true;
}

TEST(MeshBorder, SquareOfTwoTrianglesIsOneLoopOfFourCorners) {
    // The existing entry must survive, so the new loop is expected at index 1.
    Loops loops{{99}};  // not cleared
    // Edge 0-2 belongs to both triangles and is therefore interior; the four edges used once form
    // the outline.
    MeshBorder::GetBorderIndicesNonAlloc(std::vector<int>{0, 1, 2, 0, 2, 3}, loops);
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_EQ(Sorted(loops[1]), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(IsCycleOf(loops[1], {{0, 1}, {1, 2}, {2, 3}, {3, 0}}));
}

TEST(MeshBorder, MeshWithAHoleHasTwoLoops) {
    // A 3x3 grid of quads (vertices 0..15) with the middle quad left out.
    std::vector<int> indices;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1) {
                continue;
            }
            // Rows hold four vertices, so the quad at x=2, y=1 starts at 6 and gives triangles
            // 6,7,11 and 6,11,10. The skipped quad starts at 5, which makes 5, 6, 10, 9 the rim of
            // the hole.
            const int v = y * 4 + x;
            indices.insert(indices.end(), {v, v + 1, v + 5, v, v + 5, v + 4});
        }
    }
    Loops loops;
    MeshBorder::GetBorderIndicesNonAlloc(indices, loops);
    ASSERT_EQ(loops.size(), 2u);
    // The order of the loops is not promised, so sorting by size puts the 12 outer vertices before
    // the 4 inner ones.
    std::sort(loops.begin(), loops.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    EXPECT_EQ(Sorted(loops[0]), (std::vector<int>{0, 1, 2, 3, 4, 7, 8, 11, 12, 13, 14, 15}));
    EXPECT_EQ(Sorted(loops[1]), (std::vector<int>{5, 6, 9, 10}));
    EXPECT_TRUE(IsCycleOf(loops[1], {{5, 6}, {6, 10}, {10, 9}, {9, 5}}));
}

TEST(MeshBorder, BranchingOutlineIsMalformed) {
    // Two triangles touching only at vertex 2.
    Loops loops;
    try {
        // Vertex 2 has four outline neighbours, 0, 1, 3 and 4, so there is no single way to
        // continue. The error names the vertex and three distinct neighbours.
        MeshBorder::GetBorderIndicesNonAlloc(std::vector<int>{0, 1, 2, 2, 3, 4}, loops);
        FAIL() << "expected MalformedMeshException";
    } catch (const MalformedMeshException& error) {
        EXPECT_EQ(error.ErrorIndex(), 2);
        EXPECT_STREQ(error.what(), "Malformed mesh at point: 2");
        const auto& n = error.BorderNeighbours();
        EXPECT_EQ(Sorted({n[0], n[1], n[2]}).size(), 3u);
    }
    // Two indices do not make a whole triangle, which is an argument error and not a malformed
    // mesh.
    EXPECT_THROW(MeshBorder::GetBorderIndicesNonAlloc(std::vector<int>{0, 1}, loops), std::invalid_argument);
}

TEST(MeshBorder, ClosedSurfaceHasNoOutline) {
    // A tetrahedron.
    Loops loops;
    // Each of the six edges is shared by two faces, so none is left for a border.
    MeshBorder::GetBorderIndicesNonAlloc(std::vector<int>{0, 1, 2, 0, 3, 1, 1, 3, 2, 2, 3, 0}, loops);
    EXPECT_TRUE(loops.empty());
}

// Point p owns vertices 2p and 2p+1, one on either side of the line, so half their distance is the
// half width there.
float HalfWidthAt(const MeshData& mesh, std::size_t point) {
    return glm::length(mesh.Vertices[2 * point] - mesh.Vertices[2 * point + 1]) / 2.0f;
}

TEST(MeshLine, RibbonWidthAtCorners) {
    const glm::vec3 face{0, 0, 1};
    MeshData right;
    const std::vector<glm::vec3> turn = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    MeshLine::CreateLine(right, turn, 0.1f, face);
    // Positions 0..3 (the last closes the ribbon); the right-angled corner is point 1.
    ASSERT_EQ(right.Vertices.size(), 8u);
    // The corner keeps the plain half width, where a full mitre would reach about 0.141.
    EXPECT_NEAR(HalfWidthAt(right, 1), 0.1f, 1e-5f);
    EXPECT_EQ(right.Triangles.size(), 18u);
    EXPECT_EQ(std::vector<int>(right.Triangles.begin(), right.Triangles.begin() + 6),
              (std::vector<int>{0, 2, 1, 1, 2, 3}));
    EXPECT_EQ(right.Colors[1], glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(right.Uv0[7], glm::vec2(1, 1));
    EXPECT_EQ(right.Normals[3], face);

    // A 30 degree hairpin at point 1.
    MeshData hairpin;
    const float a = 30.0f * 0.017453292f;
    // The second segment leaves point 1 at 30 degrees to the way back, with both segments 10 long.
    const std::vector<glm::vec3> pin = {{0, 0, 0}, {10, 0, 0}, {10 - 10 * std::cos(a), 10 * std::sin(a), 0}};
    MeshLine::CreateLine(hairpin, pin, 0.1f, face);
    // A full mitre would reach 0.1 / sin(15°), about 0.386; the expected half width is half of
    // that.
    EXPECT_NEAR(HalfWidthAt(hairpin, 1), 0.193f, 0.001f);

    // Appending keeps what the mesh held.
    MeshLine::CreateLine(right, turn, 0.1f, face);
    EXPECT_EQ(right.Vertices.size(), 16u);
    // The second ribbon's first index is 0 plus the 8 vertices already held; without that offset
    // it would point into the first ribbon.
    EXPECT_EQ(right.Triangles[18], 8);
}

TEST(MeshLine, FewerThanTwoPointsLogs) {
    Quorvel::Testing::CapturingLog log;
    MeshData mesh;
    const std::vector<glm::vec3> one = {{1, 2, 3}};
    // One point has no direction, so the mesh is left untouched and a message is logged instead of
    // an exception.
    MeshLine::CreateLine(mesh, one, 0.1f, {0, 0, 1});
    EXPECT_TRUE(mesh.Vertices.empty());
    EXPECT_TRUE(log.Contains("passed less than two points to line renderer!"));
}

TEST(GlobeVisualGenerator, MalformedTileLogsAndGivesNoBorder) {
    Quorvel::Testing::CapturingLog log;
    MeshData bowtie;
    bowtie.Vertices = {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 2, 2}, {0, 1, 2}};
    // The same two triangles meeting at vertex 2 as above. Here the exception must not escape: the
    // caller gets an empty optional and a log entry naming the mesh.
    bowtie.Triangles = {0, 1, 2, 2, 3, 4};
    EXPECT_FALSE(GlobeVisualGenerator::GenerateBorder(bowtie, "Bowtie", 0.1f).has_value());
    EXPECT_TRUE(log.Contains("Wrong mesh: Malformed mesh at point: 2. Mesh: Bowtie. Vertex Index: 2"));

    MeshData square;
    square.Vertices = {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}};
    square.Triangles = {0, 1, 2, 0, 2, 3};
    const auto border = GlobeVisualGenerator::GenerateBorder(square, "Square", 0.1f);
    ASSERT_TRUE(border.has_value());
    // Four corners plus the closing repeat make 5 pairs of vertices.
    EXPECT_EQ(border->Vertices().size(), 10u);
    EXPECT_EQ(border->Normals()[0], glm::vec3(-1, 0, 0));
    EXPECT_EQ(border->Rebuild().Triangles, border->Triangles());
}

}  // namespace
