#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "GlShaderLibrary.h"

namespace Quorvel::Engine {
class Camera;
class Material;
class Mesh;
class Renderer;
class Texture;
class LineRenderer;
class SpriteRenderer;
class MeshRenderer;
class ParticleSystem;
class TrailRenderer;
}  // namespace Quorvel::Engine

namespace Quorvel::Engine::Desktop {

// Draws every live renderer from every live camera (by depth) with OpenGL 3.3: opaque
// materials first in the order the renderers became live, then blended ones by render
// queue and sorting order, farthest first. Meshes and textures are uploaded when first
// drawn and again when their version changes; a steady frame allocates nothing. A
// renderer whose mesh is missing or whose shader fails is skipped. Needs a current context.
class GlRenderer {
public:
    explicit GlRenderer(std::filesystem::path shaderFolder);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Draws the frame into the current framebuffer of `width` x `height` pixels.
    void Render(int width, int height, float time);
    // The GL texture of an engine texture (uploaded if needed), for the UI drawer.
    unsigned TextureHandle(const Texture& texture);

    // Vertices drawn in the last frame.
    std::uint64_t LastVertexCount() const { return vertices_; }

private:
    struct GpuMesh {
        unsigned Vao = 0, Vbo = 0, Ebo = 0;
        std::uint64_t Version = 0;
        std::size_t VertexCapacity = 0, IndexCapacity = 0;
        int IndexCount = 0;
        std::uint64_t LastFrame = 0;
    };
    struct GpuTexture {
        unsigned Handle = 0;
        std::uint64_t Version = 0;
        std::uint64_t LastFrame = 0;
    };
    struct DrawItem {
        Renderer* Item;
        Material* With;
        float Distance;
        std::size_t Order;
    };

    void DrawCamera(Camera& camera, int width, int height, float time);
    void Draw(const DrawItem& item, const glm::mat4& worldToClip, const glm::vec3& cameraPosition, float time,
              const glm::vec3& cameraForward);
    // The bound program variant, or nullptr when the material's shader cannot be used.
    GlShaderLibrary::Shader::Variant* BindMaterial(Material& material, const Renderer& renderer,
                                                   const glm::mat4& objectToWorld,
                                                   const glm::mat4& worldToClip,
                                                   const glm::vec3& cameraPosition, float time);
    GpuMesh* Upload(const Mesh& mesh);
    void DrawLine(LineRenderer& line, const glm::vec3& cameraPosition);
    void DrawSprite(SpriteRenderer& sprite, GlShaderLibrary::Shader::Variant& variant);
    void DrawParticles(ParticleSystem& system);
    void DrawTrail(TrailRenderer& trail, const glm::vec3& cameraPosition);
    // Draws the first `vertices` of the staging buffer through the stream buffer.
    void DrawStream(unsigned mode, std::size_t vertices);
    void Collect();

    GlShaderLibrary shaders_;
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::unordered_map<std::uint64_t, GpuTexture> textures_;
    std::vector<DrawItem> opaque_;
    std::vector<DrawItem> transparent_;
    std::vector<float> staging_;
    std::vector<std::uint32_t> indexStaging_;
    unsigned streamVao_ = 0, streamVbo_ = 0;
    unsigned quadVao_ = 0, quadVbo_ = 0;
    std::size_t streamCapacity_ = 0;
    unsigned whiteTexture_ = 0;
    glm::vec3 cameraRight_{1.0f, 0.0f, 0.0f};
    glm::vec3 cameraUp_{0.0f, 1.0f, 0.0f};
    std::uint64_t frame_ = 0;
    std::uint64_t vertices_ = 0;
};

}  // namespace Quorvel::Engine::Desktop
