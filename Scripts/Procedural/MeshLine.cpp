/*
 * Turns a closed loop of points into a strip of quads appended to a mesh. A first pass writes a
 * left and right vertex for each point, pushed apart across the local direction of travel; a
 * second pass joins neighbouring pairs with two triangles.
 */
#include "Procedural/MeshLine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "logging/QuorLog.h"
#include "utilities/Math/VectorMath.h"

namespace Quorvel::Procedural {

void MeshLine::CreateLine(MeshData& mesh, std::span<const glm::vec3> localPoints, float width,
                          const glm::vec3& faceDirection) {
    using Quor::QuorUtilities::Science::VectorMath;
    const std::size_t n = localPoints.size();
    if (n < 2) {
        Utilities::Logging::QuorLog::Error("passed less than two points to line renderer!");
        return;
    }
    // Indices count from the vertices already in the mesh, so earlier geometry stays intact.
    const int base = static_cast<int>(mesh.Vertices.size());
    // Runs once past the end: point 0 is written again with u = 1, so the last quad does not run
    // its texture backwards to u = 0.
    for (std::size_t i = 0; i <= n; ++i) {
        const glm::vec3& p = localPoints[i % n];
        const glm::vec3& previous = localPoints[(i + n - 1) % n];
        const glm::vec3& next = localPoints[(i + 1) % n];
        const glm::vec3 in = VectorMath::Normalize(p - previous);
        const glm::vec3 out = VectorMath::Normalize(next - p);
        const glm::vec3 tangent = VectorMath::Normalize(in + out);
        const float theta = VectorMath::AngleDegrees(-in, out) * VectorMath::Deg2Rad;
        // A zero angle would divide by zero below. The quotient exceeds width only for corners
        // under 60 degrees: at 30 degrees, sin(15) is about 0.259 and the offset about 1.93 times
        // width.
        const float s = theta > std::numeric_limits<float>::denorm_min() ? std::sin(theta / 2.0f) : 1.0f;
        const float offset = std::clamp(width / (2.0f * s), width, 4.0f * width);
        const glm::vec3 side = glm::cross(tangent, faceDirection) * offset;
        const float u = static_cast<float>(i) / static_cast<float>(n);
        mesh.Vertices.push_back(p + side);
        mesh.Vertices.push_back(p - side);
        mesh.Normals.push_back(faceDirection);
        mesh.Normals.push_back(faceDirection);
        mesh.Colors.emplace_back(0.0f, 0.0f, 0.0f, 1.0f);
        mesh.Colors.emplace_back(1.0f, 0.0f, 0.0f, 1.0f);
        mesh.Uv0.emplace_back(u, 0.0f);
        mesh.Uv0.emplace_back(u, 1.0f);
    }
    for (std::size_t j = 0; j < n; ++j) {
        const int d = base + 2 * static_cast<int>(j);
        mesh.Triangles.insert(mesh.Triangles.end(), {d, d + 2, d + 1, d + 1, d + 2, d + 3});
    }
}

}  // namespace Quorvel::Procedural
