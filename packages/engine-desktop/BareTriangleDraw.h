#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

namespace Quorvel::Engine::Desktop {

// The least OpenGL that draws a set of triangles: one vertex buffer of positions and one plain
// shader, one draw call. The floor the renderer's benchmark measures itself against. Needs a
// current context.
class BareTriangleDraw {
public:
    // Three floats per vertex, three vertices per triangle, in world space.
    explicit BareTriangleDraw(const std::vector<float>& positions);
    ~BareTriangleDraw();
    BareTriangleDraw(const BareTriangleDraw&) = delete;
    BareTriangleDraw& operator=(const BareTriangleDraw&) = delete;

    // Clears the framebuffer of `width` x `height` pixels and draws the triangles.
    void Draw(const glm::mat4& worldToClip, int width, int height) const;
    int VertexCount() const { return vertices_; }

private:
    unsigned program_ = 0, vao_ = 0, vbo_ = 0;
    int location_ = -1;
    int vertices_ = 0;
};

}  // namespace Quorvel::Engine::Desktop
