/*
 * Collects flat-shaded triangles for simple weapon parts and turns them into a mesh. Each shape
 * method works out its corner points, passes them to Triangle, which appends to four lists, and
 * returns the builder so that calls chain. The lists are never cleared, so parts add up in one
 * mesh, and Build hands over what has gathered so far. The order of the corners decides which way
 * a face's normal points.
 */
#include "Rockets/View/Weapons/ProceduralShapes.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace Quorvel::Rockets::View {

namespace {

constexpr float TwoPi = 6.2831853f;

glm::vec3 Around(float radius, float angle, float z) {
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

}  // namespace

// Corners are not shared between triangles: each triangle gets its own three vertices with the
// same normal, which gives hard edges, and the index is simply the next vertex number.
void ProceduralShapes::Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                                const glm::vec4& shade) {
    glm::vec3 n = glm::cross(b - a, c - a);
    const float length = glm::length(n);
    // A triangle of no area has no direction, so it takes +Z instead of dividing by zero; the
    // discs and spheres below do produce such triangles.
    n = length > 1e-12f ? n / length : glm::vec3(0.0f, 0.0f, 1.0f);
    for (const auto& p : {a, b, c}) {
        triangles_.push_back(static_cast<std::uint32_t>(vertices_.size()));
        vertices_.push_back(p);
        normals_.push_back(n);
        colors_.push_back(shade);
    }
}

// Each segment adds two side triangles and one for each cap, wound so that their normals point out
// of the tube. The default 10 segments make 40 triangles with 120 vertices.
ProceduralShapes& ProceduralShapes::Cylinder(float radius, float length, float z0, const glm::vec4& shade,
                                             int segments) {
    const float z1 = z0 + length;
    for (int i = 0; i < segments; ++i) {
        const float a0 = TwoPi * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = TwoPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        Triangle(Around(radius, a0, z0), Around(radius, a1, z0), Around(radius, a1, z1), shade);
        Triangle(Around(radius, a0, z0), Around(radius, a1, z1), Around(radius, a0, z1), shade);
        Triangle({0.0f, 0.0f, z0}, Around(radius, a1, z0), Around(radius, a0, z0), shade);
        Triangle({0.0f, 0.0f, z1}, Around(radius, a0, z1), Around(radius, a1, z1), shade);
    }
    return *this;
}

// One slanted face and one base slice per segment: 10 segments make 20 triangles.
ProceduralShapes& ProceduralShapes::Cone(float radius, float length, float z0, const glm::vec4& shade,
                                         int segments) {
    const glm::vec3 tip(0.0f, 0.0f, z0 + length);
    for (int i = 0; i < segments; ++i) {
        const float a0 = TwoPi * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = TwoPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        Triangle(Around(radius, a0, z0), Around(radius, a1, z0), tip, shade);
        Triangle({0.0f, 0.0f, z0}, Around(radius, a1, z0), Around(radius, a0, z0), shade);
    }
    return *this;
}

ProceduralShapes& ProceduralShapes::Fins(int count, float radius, float span, float chord, float z0,
                                         const glm::vec4& shade) {
    for (int i = 0; i < count; ++i) {
        const float a = TwoPi * static_cast<float>(i) / static_cast<float>(count);
        const glm::vec3 out(std::cos(a), std::sin(a), 0.0f);
        const glm::vec3 root0 = out * radius + glm::vec3(0.0f, 0.0f, z0);
        const glm::vec3 root1 = root0 + glm::vec3(0.0f, 0.0f, chord);
        // The tip lies level with the back of the root, so the outer edge slants back from z0 +
        // chord.
        const glm::vec3 tip = out * (radius + span) + glm::vec3(0.0f, 0.0f, z0);
        Triangle(root0, root1, tip, shade);
    }
    return *this;
}

ProceduralShapes& ProceduralShapes::Wing(float span, float chord, float z0, float sweep,
                                         const glm::vec4& shade) {
    const glm::vec3 rootFront(0.0f, 0.0f, z0 + chord);
    const glm::vec3 rootBack(0.0f, 0.0f, z0);
    for (float side : {-1.0f, 1.0f}) {
        // Sweep pulls the tip towards -Z, and the tip is 35% as deep as the root: with chord 0.4,
        // z0 -0.2 and sweep 0.1 it runs from -0.3 to -0.16.
        const glm::vec3 tipBack(side * span * 0.5f, 0.0f, z0 - sweep);
        const glm::vec3 tipFront(side * span * 0.5f, 0.0f, z0 - sweep + chord * 0.35f);
        Triangle(rootBack, rootFront, tipFront, shade);
        Triangle(rootBack, tipFront, tipBack, shade);
    }
    return *this;
}

// An inner radius of 0 gives a filled disc; the second triangle of each segment then has two
// corners at the centre and no area.
ProceduralShapes& ProceduralShapes::Ring(float inner, float outer, const glm::vec4& shade, int segments) {
    for (int i = 0; i < segments; ++i) {
        const float a0 = TwoPi * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = TwoPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        Triangle(Around(inner, a0, 0.0f), Around(outer, a0, 0.0f), Around(outer, a1, 0.0f), shade);
        Triangle(Around(inner, a0, 0.0f), Around(outer, a1, 0.0f), Around(inner, a1, 0.0f), shade);
    }
    return *this;
}

ProceduralShapes& ProceduralShapes::Strip(float width, float height, const glm::vec4& shade) {
    const float x = width * 0.5f;
    const float y = height * 0.5f;
    Triangle({-x, -y, 0.0f}, {x, -y, 0.0f}, {x, y, 0.0f}, shade);
    Triangle({-x, -y, 0.0f}, {x, y, 0.0f}, {-x, y, 0.0f}, shade);
    return *this;
}

// Rings run from the +Z pole to the -Z pole, segments round the axis; 6 by 10 makes 120 triangles.
// In the first ring the second triangle collapses on the pole.
ProceduralShapes& ProceduralShapes::Sphere(float radius, const glm::vec4& shade, int rings, int segments) {
    auto at = [&](int ring, int segment) {
        const float polar = 3.1415927f * static_cast<float>(ring) / static_cast<float>(rings);
        const float azimuth = TwoPi * static_cast<float>(segment) / static_cast<float>(segments);
        return glm::vec3(std::sin(polar) * std::cos(azimuth), std::sin(polar) * std::sin(azimuth),
                         std::cos(polar)) *
               radius;
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            Triangle(at(r, s), at(r + 1, s), at(r + 1, s + 1), shade);
            Triangle(at(r, s), at(r + 1, s + 1), at(r, s + 1), shade);
        }
    }
    return *this;
}

std::shared_ptr<Engine::Mesh> ProceduralShapes::Build(std::string name) const {
    auto mesh = std::make_shared<Engine::Mesh>(std::move(name));
    mesh->SetVertices(vertices_);
    mesh->SetNormals(normals_);
    mesh->SetColors(colors_);
    mesh->SetTriangles(triangles_);
    return mesh;
}

}  // namespace Quorvel::Rockets::View
