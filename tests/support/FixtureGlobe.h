#pragma once

#include <glm/vec3.hpp>

#include "Globe/TileFrame.h"
#include "Globe/WorldAsset.h"
#include "Procedural/MeshData.h"

namespace Quorvel::Testing {

// A small globe for unit tests: the eight faces of an octahedron blown up onto a sphere of
// radius 5, one tile per face, neighbours across each face edge. Tile i covers the octant with
// signs x = bit 0, y = bit 1, z = bit 2 of i (a set bit is negative). No tile is in Oceania.
class FixtureGlobe {
public:
    static constexpr float Radius = 5.0f;
    static constexpr int TileCount = 8;

    static glm::vec3 OctantSigns(int tile) {
        return {tile & 1 ? -1.0f : 1.0f, tile & 2 ? -1.0f : 1.0f, tile & 4 ? -1.0f : 1.0f};
    }

    // The face mesh of one octant, subdivided `level` times along each edge, in the tile's space.
    static Procedural::MeshData FaceMesh(const Globe::TilePose& pose, const glm::vec3& signs, int level);

    static Globe::WorldAsset Create(int pointDensity = 400);
};

}  // namespace Quorvel::Testing
