#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Render/Mesh.h"

namespace Quorvel::Rockets::View {

// Builds the simple meshes weapons are made of, along +Z (the flight direction), each part with
// its own vertex shade (multiplied by the owner's colour when drawn).
class ProceduralShapes {
public:
    // A closed tube from z0 to z0 + length.
    ProceduralShapes& Cylinder(float radius, float length, float z0, const glm::vec4& shade,
                               int segments = 10);
    // A cone with its base at z0 and its tip at z0 + length (a negative length points back).
    ProceduralShapes& Cone(float radius, float length, float z0, const glm::vec4& shade, int segments = 10);
    // `count` flat fins round the axis, from z0 to z0 + chord, standing `span` out of `radius`.
    ProceduralShapes& Fins(int count, float radius, float span, float chord, float z0,
                           const glm::vec4& shade);
    // A flat swept wing across X (the cruise missile's, the bomber's).
    ProceduralShapes& Wing(float span, float chord, float z0, float sweep, const glm::vec4& shade);
    // A flat ring in the XY plane.
    ProceduralShapes& Ring(float inner, float outer, const glm::vec4& shade, int segments = 24);
    // A flat strip in the XY plane from x = -width / 2 to width / 2.
    ProceduralShapes& Strip(float width, float height, const glm::vec4& shade);
    // A coarse sphere.
    ProceduralShapes& Sphere(float radius, const glm::vec4& shade, int rings = 6, int segments = 10);

    std::shared_ptr<Engine::Mesh> Build(std::string name) const;

private:
    void Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& shade);

    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec4> colors_;
    std::vector<std::uint32_t> triangles_;
};

}  // namespace Quorvel::Rockets::View
