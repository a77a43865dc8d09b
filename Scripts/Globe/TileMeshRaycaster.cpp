/*
 * Copies each tile of a globe into world-space triangles with a bounding sphere, then finds the
 * nearest triangle along a ray, trying the sphere before the triangles. The copy is made once in
 * the constructor, so later changes to the globe are not seen.
 */
#include "Globe/TileMeshRaycaster.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Quorvel::Globe {

TileMeshRaycaster::TileMeshRaycaster(const IGlobeInfo& globe) {
    const glm::vec3 centre = globe.Position();
    for (const auto& info : globe.Tiles()) {
        Tile tile;
        const auto& mesh = info->TileMesh();
        const TilePose& pose = info->Transform();
        std::vector<glm::vec3> world;
        world.reserve(mesh.Vertices.size());
        for (const auto& v : mesh.Vertices) {
            world.push_back(centre + pose.LocalPosition + pose.LocalRotation * v);
        }
        for (std::size_t i = 0; i + 2 < mesh.Triangles.size(); i += 3) {
            for (std::size_t k = 0; k < 3; ++k) {
                const auto index = static_cast<std::size_t>(mesh.Triangles[i + k]);
                // An index beyond the vertices becomes the world origin, which keeps three corners
                // per triangle.
                tile.Corners.push_back(index < world.size() ? world[index] : glm::vec3(0.0f));
            }
        }
        if (!world.empty()) {
            glm::vec3 sum(0.0f);
            for (const auto& p : world) {
                sum += p;
            }
            // The mean of the vertices with the distance to the farthest one encloses each
            // triangle between them, though it need not be the smallest sphere.
            tile.BoundsCentre = sum / static_cast<float>(world.size());
            for (const auto& p : world) {
                tile.BoundsRadius = std::max(tile.BoundsRadius, glm::length(p - tile.BoundsCentre));
            }
        }
        // Added even when the mesh is empty, so that positions in tiles_ stay equal to graph ids.
        tiles_.push_back(std::move(tile));
    }
}

std::optional<CountryHit> TileMeshRaycaster::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                     float maxDistance) const {
    const float length = glm::length(direction);
    // Written as a negation so that a NaN length is refused along with zero.
    if (!(length > 0.0f)) {
        return std::nullopt;
    }
    const glm::vec3 d = direction / length;
    std::optional<CountryHit> best;
    for (std::size_t t = 0; t < tiles_.size(); ++t) {
        const Tile& tile = tiles_[t];
        // Skip tiles whose bounding sphere the ray misses.
        const glm::vec3 toCentre = tile.BoundsCentre - origin;
        const float along = glm::dot(toCentre, d);
        const float radius = tile.BoundsRadius * 1.001f + 1e-4f;
        // The first test compares the squared distance from the sphere's centre to the ray's line:
        // a centre at (3, 4, 0) from the origin of a ray along X gives 25 - 9 = 16, so a radius of
        // 5 keeps the tile. The second drops spheres wholly behind the origin.
        if (glm::dot(toCentre, toCentre) - along * along > radius * radius || along + radius < 0.0f) {
            continue;
        }
        for (std::size_t i = 0; i + 2 < tile.Corners.size(); i += 3) {
            // Moller-Trumbore, double sided.
            const glm::vec3 e1 = tile.Corners[i + 1] - tile.Corners[i];
            const glm::vec3 e2 = tile.Corners[i + 2] - tile.Corners[i];
            const glm::vec3 p = glm::cross(d, e2);
            const float det = glm::dot(e1, p);
            // A determinant near 0 means the ray runs parallel to the triangle or the triangle has
            // no area. Its sign is not tested, so both faces count.
            if (std::fabs(det) < 1e-12f) {
                continue;
            }
            const float inv = 1.0f / det;
            const glm::vec3 s = origin - tile.Corners[i];
            const float u = glm::dot(s, p) * inv;
            if (u < 0.0f || u > 1.0f) {
                continue;
            }
            const glm::vec3 q = glm::cross(s, e1);
            const float v = glm::dot(d, q) * inv;
            if (v < 0.0f || u + v > 1.0f) {
                continue;
            }
            const float distance = glm::dot(e2, q) * inv;
            // The length of d is 1, so distance is in world units like maxDistance. On a tie the
            // earlier hit stays, which favours the lower tile index.
            if (distance < 0.0f || distance > maxDistance || (best && distance >= best->Distance)) {
                continue;
            }
            best = CountryHit{static_cast<int>(t), origin + d * distance, distance};
        }
    }
    return best;
}

}  // namespace Quorvel::Globe
