/*
 * Builds a small artificial globe of eight tiles, one for each octant of a sphere. Every face is a
 * subdivided triangle pushed out to the sphere and stored in its tile's local frame. Create fills
 * the tiles and neighbour edges first, because the globe made from them is what the damage points
 * are generated on; these points and two cities are added to the asset last.
 */
#include "FixtureGlobe.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include <glm/geometric.hpp>

#include "Globe/DamageSystem/DamagePointMeshBuilder.h"
#include "Globe/TileMeshRaycaster.h"
#include "Procedural/GlobeVisualGenerator.h"

namespace Quorvel::Testing {

Procedural::MeshData FixtureGlobe::FaceMesh(const Globe::TilePose& pose, const glm::vec3& signs, int level) {
    // The corners lie on the three axes, with the signs choosing the octant, so neighbouring faces
    // share their corners.
    const glm::vec3 a{signs.x, 0, 0}, b{0, signs.y, 0}, c{0, 0, signs.z};
    Procedural::MeshData mesh;
    std::unordered_map<int, int> index;
    const auto vertex = [&](int i, int j) {
        // Unique while level stays below 1000: (2, 3) gives 2003. Triangles that share a grid
        // point thus share one vertex instead of adding a copy.
        const int key = i * 1000 + j;
        const auto found = index.find(key);
        if (found != index.end()) {
            return found->second;
        }
        const float u = static_cast<float>(i) / level;
        const float v = static_cast<float>(j) / level;
        // The three weights add up to 1 and give a point on the flat triangle, which normalising
        // moves to the sphere. At level 6, i = j = 2 weighs all corners by a third and gives the
        // middle of the octant.
        const glm::vec3 p = glm::normalize(a * (1 - u - v) + b * u + c * v) * Radius;
        mesh.Vertices.push_back(Globe::TileFrame::ToLocal(pose, p));
        const int id = static_cast<int>(mesh.Vertices.size()) - 1;
        index.emplace(key, id);
        return id;
    };
    // Wind so that the edges' cross product points away from the centre.
    const bool flip = signs.x * signs.y * signs.z < 0;
    // With signs (1, 1, 1) the order p, q, r already faces outwards. A single negative sign
    // mirrors the face and turns it inwards, so q and r are swapped; two negative signs cancel
    // out.
    const auto triangle = [&](int p, int q, int r) {
        if (flip) {
            mesh.Triangles.insert(mesh.Triangles.end(), {p, r, q});
        } else {
            mesh.Triangles.insert(mesh.Triangles.end(), {p, q, r});
        }
    };
    for (int i = 0; i < level; ++i) {
        for (int j = 0; i + j < level; ++j) {
            triangle(vertex(i, j), vertex(i + 1, j), vertex(i, j + 1));
            // The second triangle of a grid cell exists only away from the slanted edge, where (i
            // + 1, j + 1) would fall outside the face. Level 6 gives 21 + 15 = 36 triangles on 28
            // vertices.
            if (i + j + 1 < level) {
                triangle(vertex(i + 1, j), vertex(i + 1, j + 1), vertex(i, j + 1));
            }
        }
    }
    return mesh;
}

Globe::WorldAsset FixtureGlobe::Create(int pointDensity) {
    static constexpr std::array<Globe::GlobeRegion, TileCount> regions = {
        Globe::GlobeRegion::Europe,       Globe::GlobeRegion::NorthAmerica, Globe::GlobeRegion::Asia,
        Globe::GlobeRegion::SouthAmerica, Globe::GlobeRegion::Europe,       Globe::GlobeRegion::Africa,
        Globe::GlobeRegion::MiddleEast,   Globe::GlobeRegion::Asia};
    Globe::WorldAsset asset;
    asset.Radius = Radius;
    for (int t = 0; t < TileCount; ++t) {
        const glm::vec3 signs = OctantSigns(t);
        Globe::CountryInfoData tile;
        tile.Name = "Octant" + std::to_string(t);
        tile.IsoCode = "OC" + std::to_string(t);
        tile.Region = regions[static_cast<std::size_t>(t)];
        tile.Transform = Globe::TileFrame::At(signs, Radius);
        tile.TileMesh = FaceMesh(tile.Transform, signs, 6);
        tile.BorderMesh = *Procedural::GlobeVisualGenerator::GenerateBorder(tile.TileMesh, tile.Name, 0.02f);
        asset.Tiles.push_back(std::move(tile));
    }
    for (int a = 0; a < TileCount; ++a) {
        for (int bit = 1; bit < TileCount; bit <<= 1) {
            // Tiles are neighbours when their numbers differ in one bit, and adding the edge only
            // from the side where the bit is clear lists it once. Tile 5 (binary 101) adds just
            // 5-7; in all there are 12 edges, three at each tile.
            if (!(a & bit)) {
                asset.NeighbourEdges.emplace_back(a, a | bit);
            }
        }
    }
    // Needs the finished tiles and edges. This globe serves only to generate the points, which go
    // into the asset and not back into it.
    auto globe = asset.CreateGlobeInfo();
    Countries::DamageSystem::DamagePointMeshBuilder builder(
        globe, std::make_shared<Globe::TileMeshRaycaster>(*globe));
    builder.GeneratePoints(pointDensity);
    asset.DamagePoints = builder.Result().Points();
    // Scaling the unit direction by the radius puts a city on the sphere: the first in the middle
    // of the all-positive octant, the second off the middle of the one with negative x and y.
    asset.Cities = {{"Tabellenblatt1/Northtown", 1200000, glm::normalize(glm::vec3(1, 1, 1)) * Radius},
                    {"Tabellenblatt1/Southport", 800000, glm::normalize(glm::vec3(-1, -2, 1)) * Radius}};
    return asset;
}

}  // namespace Quorvel::Testing
