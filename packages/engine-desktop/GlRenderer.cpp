/*
 * Draws the scene's cameras with OpenGL, copying meshes and textures to the GPU when first drawn
 * or changed. Render goes through the cameras; DrawCamera sorts the active renderers into opaque
 * and transparent items, and Draw binds an item's material before its geometry. Meshes keep
 * buffers of their own, while lines, trails and particles are rebuilt in staging_ for each draw
 * and sent through one stream buffer, and sprites share a quad. Cached copies are stamped with
 * frame_, from which Collect tells what has fallen out of use. The OpenGL context must be current
 * throughout, also for destruction.
 */
#include "GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/Render/Camera.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/ShaderGlobals.h"
#include "engine/Render/ShaderProperty.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/TrailRenderer.h"
#include "engine/Scene/GameObject.h"

namespace Quorvel::Engine::Desktop {

namespace {

// Interleaved vertex: position 3, normal 3, colour 4, uv0 2, uv1 4.
constexpr int FloatsPerVertex = 16;
// In bytes: 16 floats of 4 bytes make 64 per vertex.
constexpr GLsizei Stride = FloatsPerVertex * sizeof(float);

// Property ids of the names that the renderer itself sets in shaders. They are resolved once, when
// PropertyIds is first called, so drawing does no name lookups for them.
struct Ids {
    int objectToWorld = ShaderProperty::ToId("u_ObjectToWorld");
    int worldToClip = ShaderProperty::ToId("u_WorldToClip");
    int cameraPosition = ShaderProperty::ToId("u_CameraPosition");
    int time = ShaderProperty::ToId("u_Time");
    int spriteRect = ShaderProperty::ToId("u_SpriteRect");
    int spriteSize = ShaderProperty::ToId("u_SpriteSize");
    int spriteColor = ShaderProperty::ToId("u_SpriteColor");
    int mainTex = ShaderProperty::ToId("_MainTex");
};

const Ids& PropertyIds() {
    static const Ids ids;
    return ids;
}

// Describes the interleaved layout to the vertex array now bound. The buffer must be bound to
// GL_ARRAY_BUFFER as well, because each attribute records the buffer bound at this moment.
void SetupAttributes() {
    const GLsizei offsets[5] = {0, 3, 6, 10, 12};
    const GLint sizes[5] = {3, 3, 4, 2, 4};
    for (GLuint i = 0; i < 5; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(
            i, sizes[i], GL_FLOAT, GL_FALSE, Stride,
            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offsets[i]) * sizeof(float)));
    }
}

// Writes vertex number `at`, which starts at float at * 16, so vertex 2 fills floats 32 to 47. It
// never grows `out`; the caller must size it first.
void Put(std::vector<float>& out, std::size_t at, const glm::vec3& p, const glm::vec3& n, const glm::vec4& c,
         const glm::vec2& uv0, const glm::vec4& uv1) {
    float* v = out.data() + at * FloatsPerVertex;
    v[0] = p.x, v[1] = p.y, v[2] = p.z;
    v[3] = n.x, v[4] = n.y, v[5] = n.z;
    v[6] = c.r, v[7] = c.g, v[8] = c.b, v[9] = c.a;
    v[10] = uv0.x, v[11] = uv0.y;
    v[12] = uv1.x, v[13] = uv1.y, v[14] = uv1.z, v[15] = uv1.w;
}

}  // namespace

// Creates what the frames share: the stream buffer, the sprite quad and a white texture. The
// stream buffer gets no storage here; DrawStream allocates it when needed.
GlRenderer::GlRenderer(std::filesystem::path shaderFolder) : shaders_(std::move(shaderFolder)) {
    glGenVertexArrays(1, &streamVao_);
    glGenBuffers(1, &streamVbo_);
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    SetupAttributes();
    glBindVertexArray(0);
    // The unit quad of the sprites, as a triangle strip.
    std::vector<float> quad(4 * FloatsPerVertex, 0.0f);
    const glm::vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}};
    for (std::size_t i = 0; i < 4; ++i) {
        // Texture coordinates are the corner shifted by half: -0.5 becomes 0 and 0.5 becomes 1.
        Put(quad, i, glm::vec3(corners[i], 0.0f), glm::vec3(0.0f, 0.0f, -1.0f), glm::vec4(1.0f),
            corners[i] + 0.5f, glm::vec4(0.0f));
    }
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quad.size() * sizeof(float)), quad.data(),
                 GL_STATIC_DRAW);
    SetupAttributes();
    glBindVertexArray(0);
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps, and a texture without them would count as
    // incomplete and not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    opaque_.reserve(1024);
    transparent_.reserve(1024);
}

GlRenderer::~GlRenderer() {
    for (auto& [id, mesh] : meshes_) {
        glDeleteVertexArrays(1, &mesh.Vao);
        glDeleteBuffers(1, &mesh.Vbo);
        glDeleteBuffers(1, &mesh.Ebo);
    }
    for (auto& [id, texture] : textures_) {
        glDeleteTextures(1, &texture.Handle);
    }
    glDeleteTextures(1, &whiteTexture_);
    glDeleteVertexArrays(1, &streamVao_);
    glDeleteBuffers(1, &streamVbo_);
    glDeleteVertexArrays(1, &quadVao_);
    glDeleteBuffers(1, &quadVbo_);
}

// Counts the frame before drawing, so resources used now are stamped with the new number.
// vertices_ restarts at 0 and adds up over the frame's cameras.
void GlRenderer::Render(int width, int height, float time) {
    ++frame_;
    vertices_ = 0;
    glViewport(0, 0, width, height);
    const auto& cameras = Camera::AllCameras();
    if (cameras.empty()) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (Camera* camera : cameras) {
        DrawCamera(*camera, width, height, time);
    }
    if (frame_ % 600 == 0) {
        Collect();
    }
}

// Gathers the draw items afresh for one camera, since the order of transparent ones depends on
// where it stands, then draws the opaque before the transparent ones. The lists hold raw pointers
// and are cleared at the next camera, keeping their capacity.
void GlRenderer::DrawCamera(Camera& camera, int width, int height, float time) {
    const Geometry::Rect r = camera.PixelRect();
    glViewport(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width),
               static_cast<GLsizei>(r.height));
    (void)width;
    (void)height;
    if (camera.GetClearFlags() == Camera::ClearFlags::SolidColor) {
        const glm::vec4& c = camera.BackgroundColor();
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.GetClearFlags() == Camera::ClearFlags::Depth) {
        // Colours drawn so far stay, but this camera's objects are no longer hidden by them.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    const glm::mat4 worldToClip = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    const Transform& ct = camera.GetGameObject().GetTransform();
    const glm::vec3 cameraPosition = ct.Position();
    const glm::vec3 cameraForward = ct.Forward();
    cameraRight_ = ct.Right();
    cameraUp_ = ct.Up();

    opaque_.clear();
    transparent_.clear();
    std::size_t order = 0;
    for (Renderer* renderer : Renderer::ActiveRenderers()) {
        for (const auto& material : renderer->SharedMaterials()) {
            if (!material) {
                continue;
            }
            // One item per material, so a renderer with two materials is drawn twice. The running
            // order is taken before sorting and settles ties later.
            DrawItem item{renderer, material.get(), 0.0f, order++};
            if (material->IsTransparent()) {
                // Depth along the view direction, not straight-line distance: a centre 10 ahead
                // and 3 to the side counts as 10.
                item.Distance = glm::dot(renderer->WorldBounds().Center - cameraPosition, cameraForward);
                transparent_.push_back(item);
            } else {
                opaque_.push_back(item);
            }
        }
    }
    // Blending needs what lies behind drawn first, so within one queue and sorting order the
    // farther item comes first. std::sort is not stable; comparing Order last keeps equal items in
    // the order they were gathered.
    std::sort(transparent_.begin(), transparent_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.With->RenderQueue() != b.With->RenderQueue()) {
            return a.With->RenderQueue() < b.With->RenderQueue();
        }
        if (a.Item->SortingOrder() != b.Item->SortingOrder()) {
            return a.Item->SortingOrder() < b.Item->SortingOrder();
        }
        if (a.Distance != b.Distance) {
            return a.Distance > b.Distance;
        }
        return a.Order < b.Order;
    });

    glEnable(GL_DEPTH_TEST);
    // Lets a second material on the same mesh draw at exactly the depth the first one wrote.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const auto& item : opaque_) {
        Draw(item, worldToClip, cameraPosition, time, cameraForward);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent items are still tested against the opaque depth but write none, so they do not
    // cut holes into each other.
    glDepthMask(GL_FALSE);
    for (const auto& item : transparent_) {
        Draw(item, worldToClip, cameraPosition, time, cameraForward);
    }
    // Writing must be on again before the next camera clears, because glClear leaves depth alone
    // while the mask is off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void GlRenderer::Draw(const DrawItem& item, const glm::mat4& worldToClip, const glm::vec3& cameraPosition,
                      float time, const glm::vec3&) {
    Renderer& renderer = *item.Item;
    switch (renderer.GetKind()) {
        case Renderer::Kind::Mesh: {
            auto& meshRenderer = static_cast<MeshRenderer&>(renderer);
            const Mesh* mesh = meshRenderer.GetMesh();
            if (!mesh || mesh->Triangles().empty()) {
                return;
            }
            GpuMesh* gpu = Upload(*mesh);
            if (!gpu || !BindMaterial(*item.With, renderer,
                                      renderer.GetGameObject().GetTransform().LocalToWorldMatrix(),
                                      worldToClip, cameraPosition, time)) {
                return;
            }
            glBindVertexArray(gpu->Vao);
            glDrawElements(GL_TRIANGLES, gpu->IndexCount, GL_UNSIGNED_INT, nullptr);
            vertices_ += mesh->VertexCount();
            return;
        }
        case Renderer::Kind::Line:
            // Line points are in world space already, so the object matrix is the identity; the
            // particles and trails below do the same.
            if (BindMaterial(*item.With, renderer, glm::mat4(1.0f), worldToClip, cameraPosition, time)) {
                DrawLine(static_cast<LineRenderer&>(renderer), cameraPosition);
            }
            return;
        case Renderer::Kind::Particles:
            if (BindMaterial(*item.With, renderer, glm::mat4(1.0f), worldToClip, cameraPosition, time)) {
                DrawParticles(static_cast<ParticleSystem&>(renderer));
            }
            return;
        case Renderer::Kind::Trail:
            if (BindMaterial(*item.With, renderer, glm::mat4(1.0f), worldToClip, cameraPosition, time)) {
                DrawTrail(static_cast<TrailRenderer&>(renderer), cameraPosition);
            }
            return;
        case Renderer::Kind::Sprite:
            if (auto* variant = BindMaterial(*item.With, renderer,
                                             renderer.GetGameObject().GetTransform().LocalToWorldMatrix(),
                                             worldToClip, cameraPosition, time)) {
                DrawSprite(static_cast<SpriteRenderer&>(renderer), *variant);
            }
            return;
    }
}

// Chooses the shader variant for the enabled keywords, makes it current and fills in its uniforms.
// Null means that nothing may be drawn. The caller draws right after, since the uniforms belong to
// this item.
GlShaderLibrary::Shader::Variant* GlRenderer::BindMaterial(Material& material, const Renderer& renderer,
                                                           const glm::mat4& objectToWorld,
                                                           const glm::mat4& worldToClip,
                                                           const glm::vec3& cameraPosition, float time) {
    auto& shader = shaders_.Get(material.ShaderName());
    if (!shader.Valid) {
        return nullptr;
    }
    std::uint32_t mask = 0;
    for (std::size_t i = 0; i < shader.Keywords.size(); ++i) {
        if (material.IsKeywordEnabled(shader.Keywords[i]) ||
            ShaderGlobals::IsKeywordEnabled(shader.Keywords[i])) {
            // Bit i stands for keyword i, so with the first and third of them on the mask is 5.
            mask |= 1u << i;
        }
    }
    auto* variant = shaders_.Variant(shader, mask);
    if (!variant) {
        return nullptr;
    }
    glUseProgram(variant->Program);
    const Ids& ids = PropertyIds();
    auto location = [&](int id) { return GlShaderLibrary::Location(*variant, id); };
    // A uniform the program does not use has location -1, and OpenGL ignores writes to it, so
    // these calls need no test.
    glUniformMatrix4fv(location(ids.objectToWorld), 1, GL_FALSE, glm::value_ptr(objectToWorld));
    glUniformMatrix4fv(location(ids.worldToClip), 1, GL_FALSE, glm::value_ptr(worldToClip));
    glUniform3fv(location(ids.cameraPosition), 1, glm::value_ptr(cameraPosition));
    glUniform1f(location(ids.time), time);

    // Globals, then the material, then the renderer's block: the later one wins.
    int unit = 0;
    auto bindTextures = [&](const Material& source) {
        for (const auto& [id, texture] : source.Textures()) {
            const int at = location(id);
            // Units are shared out in order across both sources, 0 to 7. A texture the shader does
            // not sample takes no unit.
            if (at >= 0 && unit < 8) {
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
                glBindTexture(GL_TEXTURE_2D, texture ? TextureHandle(*texture) : whiteTexture_);
                glUniform1i(at, unit++);
            }
        }
    };
    for (const Material* source : {&ShaderGlobals::Values(), static_cast<const Material*>(&material)}) {
        for (const auto& [id, value] : source->Floats()) {
            glUniform1f(location(id), value);
        }
        for (const auto& [id, value] : source->Vectors()) {
            glUniform4fv(location(id), 1, glm::value_ptr(value));
        }
        bindTextures(*source);
    }
    for (const auto& [id, value] : renderer.PropertyBlock().Floats()) {
        glUniform1f(location(id), value);
    }
    const int mainTex = location(ids.mainTex);
    // A shader that samples _MainTex without one in the material reads white, which leaves a
    // colour unchanged when multiplied. Sprites are left out because DrawSprite binds their
    // texture afterwards.
    if (mainTex >= 0 && !material.GetTexture(ids.mainTex) && renderer.GetKind() != Renderer::Kind::Sprite) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, whiteTexture_);
        glUniform1i(mainTex, unit);
    }
    glActiveTexture(GL_TEXTURE0);
    return variant;
}

// Returns the mesh's GPU copy, refreshed only when the mesh's version differs from the one last
// sent. The stamp is set even when nothing is copied, because Collect goes by it.
GlRenderer::GpuMesh* GlRenderer::Upload(const Mesh& mesh) {
    GpuMesh& gpu = meshes_[mesh.Id()];
    gpu.LastFrame = frame_;
    if (gpu.Vao == 0) {
        glGenVertexArrays(1, &gpu.Vao);
        glGenBuffers(1, &gpu.Vbo);
        glGenBuffers(1, &gpu.Ebo);
        glBindVertexArray(gpu.Vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.Vbo);
        // The element buffer binding is part of the vertex array, unlike that of GL_ARRAY_BUFFER,
        // so it must be made while the vertex array is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.Ebo);
        SetupAttributes();
        glBindVertexArray(0);
    }
    if (gpu.Version == mesh.Version()) {
        return &gpu;
    }
    const std::size_t n = mesh.VertexCount();
    const auto& normals = mesh.Normals();
    const auto& colors = mesh.Colors();
    const auto& uv0 = mesh.Uv0();
    const auto& uv1 = mesh.Uv1();
    // staging_ only grows and is shared with the lines, trails and particles. OpenGL copies the
    // data during the upload, so it is free for the next draw at once.
    if (staging_.size() < n * FloatsPerVertex) {
        staging_.resize(n * FloatsPerVertex);
    }
    for (std::size_t i = 0; i < n; ++i) {
        // Missing or short arrays are filled in: a zero normal, white, and zero texture
        // coordinates.
        Put(staging_, i, mesh.Vertices()[i], i < normals.size() ? normals[i] : glm::vec3(0.0f),
            i < colors.size() ? colors[i] : glm::vec4(1.0f), i < uv0.size() ? uv0[i] : glm::vec2(0.0f),
            i < uv1.size() ? uv1[i] : glm::vec4(0.0f));
    }
    // Brings back the element buffer too, which the index upload below writes to.
    glBindVertexArray(gpu.Vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.Vbo);
    const auto bytes = static_cast<GLsizeiptr>(n * FloatsPerVertex * sizeof(float));
    // Storage is replaced only when too small. After 100 vertices, 60 overwrite the first 3840
    // bytes and the capacity stays 100; 120 allocate anew.
    if (n > gpu.VertexCapacity) {
        glBufferData(GL_ARRAY_BUFFER, bytes, staging_.data(), GL_DYNAMIC_DRAW);
        gpu.VertexCapacity = n;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, staging_.data());
    }
    const auto& triangles = mesh.Triangles();
    const auto indexBytes = static_cast<GLsizeiptr>(triangles.size() * sizeof(std::uint32_t));
    if (triangles.size() > gpu.IndexCapacity) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, triangles.data(), GL_STATIC_DRAW);
        gpu.IndexCapacity = triangles.size();
    } else {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, indexBytes, triangles.data());
    }
    glBindVertexArray(0);
    // The real count and not the capacity, so old indices left at the end of the buffer are not
    // drawn.
    gpu.IndexCount = static_cast<int>(triangles.size());
    gpu.Version = mesh.Version();
    return &gpu;
}

// Returns the OpenGL texture for the given one, uploading on first use or after a version change.
// The upload binds to the active unit, so the caller picks the unit before the call.
unsigned GlRenderer::TextureHandle(const Texture& texture) {
    GpuTexture& gpu = textures_[texture.Id()];
    gpu.LastFrame = frame_;
    if (gpu.Handle != 0 && gpu.Version == texture.Version()) {
        return gpu.Handle;
    }
    if (gpu.Handle == 0) {
        glGenTextures(1, &gpu.Handle);
    }
    glBindTexture(GL_TEXTURE_2D, gpu.Handle);
    // Rows are tightly packed: with one byte per pixel a width of 5 takes 5 bytes, where the
    // default alignment would step 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture.GetFormat() == Texture::Format::R8) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     texture.Pixels().data());
        // A coverage mask: white, with the channel as alpha.
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture.Pixels().data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gpu.Version = texture.Version();
    return gpu.Handle;
}

// Builds a ribbon that faces the camera, two vertices per point, and sends it as a strip. For a
// loop the first point is repeated at the end: 4 points give 5 pairs, the last at point 0 again,
// with 3 before it and 1 after.
void GlRenderer::DrawLine(LineRenderer& line, const glm::vec3& cameraPosition) {
    const int count = line.PositionCount();
    if (count < 2) {
        return;
    }
    const int points = line.Loop() ? count + 1 : count;
    const std::size_t vertices = static_cast<std::size_t>(points) * 2;
    if (staging_.size() < vertices * FloatsPerVertex) {
        staging_.resize(vertices * FloatsPerVertex);
    }
    for (int i = 0; i < points; ++i) {
        const glm::vec3 p = line.WorldPosition(i % count);
        const glm::vec3 prev = line.WorldPosition(line.Loop() ? (i - 1 + count) % count : std::max(i - 1, 0));
        const glm::vec3 next = line.WorldPosition(line.Loop() ? (i + 1) % count : std::min(i + 1, count - 1));
        glm::vec3 along = next - prev;
        const float t = static_cast<float>(i) / static_cast<float>(points - 1);
        glm::vec3 side = glm::cross(along, cameraPosition - p);
        const float length = glm::length(side);
        // Equal neighbours or a line pointing straight at the camera give a cross product of no
        // length; the ribbon then has no width there, and nothing is divided by zero.
        side = length > 1e-9f ? side / length : glm::vec3(0.0f);
        const float width = line.StartWidth() + (line.EndWidth() - line.StartWidth()) * t;
        const glm::vec4 color = line.ColorGradient().Evaluate(t);
        Put(staging_, static_cast<std::size_t>(i) * 2, p + side * (width * 0.5f), glm::vec3(0.0f), color,
            {t, 0.0f}, glm::vec4(0.0f));
        Put(staging_, static_cast<std::size_t>(i) * 2 + 1, p - side * (width * 0.5f), glm::vec3(0.0f), color,
            {t, 1.0f}, glm::vec4(0.0f));
    }
    DrawStream(GL_TRIANGLE_STRIP, vertices);
}

void GlRenderer::DrawStream(unsigned mode, std::size_t vertices) {
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    const auto bytes = static_cast<GLsizeiptr>(vertices * FloatsPerVertex * sizeof(float));
    if (vertices > streamCapacity_) {
        glBufferData(GL_ARRAY_BUFFER, bytes, staging_.data(), GL_STREAM_DRAW);
        streamCapacity_ = vertices;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, staging_.data());
    }
    glDrawArrays(static_cast<GLenum>(mode), 0, static_cast<GLsizei>(vertices));
    vertices_ += vertices;
}

void GlRenderer::DrawParticles(ParticleSystem& system) {
    const auto& particles = system.Particles();
    if (particles.empty()) {
        return;
    }
    // Two triangles facing the camera per particle; uv 0..1 across, for the round fade.
    const std::size_t vertices = particles.size() * 6;
    if (staging_.size() < vertices * FloatsPerVertex) {
        staging_.resize(vertices * FloatsPerVertex);
    }
    const glm::vec2 corners[6] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    std::size_t at = 0;
    for (const auto& particle : particles) {
        const glm::vec3 centre = system.WorldPosition(particle);
        const float half = system.SizeOf(particle) * 0.5f;
        const glm::vec4 color = system.ColorOf(particle);
        for (const auto& corner : corners) {
            // Corner values 0 and 1 become -1 and 1, so a particle of size 2 reaches 1 unit from
            // its centre along each camera axis.
            const glm::vec3 p = centre + cameraRight_ * ((corner.x * 2.0f - 1.0f) * half) +
                                cameraUp_ * ((corner.y * 2.0f - 1.0f) * half);
            Put(staging_, at++, p, glm::vec3(0.0f), color, corner, glm::vec4(0.0f));
        }
    }
    DrawStream(GL_TRIANGLES, vertices);
}

void GlRenderer::DrawTrail(TrailRenderer& trail, const glm::vec3& cameraPosition) {
    const std::size_t count = trail.PointCount();
    if (count < 2) {
        return;
    }
    const std::size_t vertices = count * 2;
    if (staging_.size() < vertices * FloatsPerVertex) {
        staging_.resize(vertices * FloatsPerVertex);
    }
    const float life = trail.Time() > 0.0f ? trail.Time() : 1.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec3 p = trail.PointAt(i).Position;
        // Direction from the point before to the point after, with the point itself standing in at
        // either end.
        const glm::vec3 along =
            trail.PointAt(i + 1 < count ? i + 1 : i).Position - trail.PointAt(i > 0 ? i - 1 : 0).Position;
        glm::vec3 side = glm::cross(along, cameraPosition - p);
        const float length = glm::length(side);
        side = length > 1e-9f ? side / length : glm::vec3(0.0f);
        // Width and colour follow a point's age, not its place: with a life of 2, age 0.5 gives t
        // 0.25, and ages past 2 stay at 1.
        const float t = std::min(trail.PointAt(i).Age / life, 1.0f);
        const float width = trail.StartWidth() + (trail.EndWidth() - trail.StartWidth()) * t;
        const glm::vec4 color = trail.ColorGradient().Evaluate(t);
        Put(staging_, i * 2, p + side * (width * 0.5f), glm::vec3(0.0f), color, {t, 0.0f}, glm::vec4(0.0f));
        Put(staging_, i * 2 + 1, p - side * (width * 0.5f), glm::vec3(0.0f), color, {t, 1.0f},
            glm::vec4(0.0f));
    }
    DrawStream(GL_TRIANGLE_STRIP, vertices);
}

// Needs the variant that BindMaterial has just made current, because glUniform writes to the
// current program.
void GlRenderer::DrawSprite(SpriteRenderer& sprite, GlShaderLibrary::Shader::Variant& variant) {
    const auto& picture = sprite.GetSprite();
    if (!picture || !picture->SourceTexture) {
        return;
    }
    // One static unit quad for every sprite: its size, part of the texture and tint are uniforms.
    const Ids& ids = PropertyIds();
    glUniform4fv(GlShaderLibrary::Location(variant, ids.spriteRect), 1, glm::value_ptr(picture->UvRect));
    const glm::vec4 size(picture->Size, 0.0f, 0.0f);
    glUniform4fv(GlShaderLibrary::Location(variant, ids.spriteSize), 1, glm::value_ptr(size));
    glUniform4fv(GlShaderLibrary::Location(variant, ids.spriteColor), 1, glm::value_ptr(sprite.Color()));
    const int at = GlShaderLibrary::Location(variant, ids.mainTex);
    if (at >= 0) {
        glActiveTexture(GL_TEXTURE7);
        glBindTexture(GL_TEXTURE_2D, TextureHandle(*picture->SourceTexture));
        glUniform1i(at, 7);
        glActiveTexture(GL_TEXTURE0);
    }
    glBindVertexArray(quadVao_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    vertices_ += 4;
}

// An entry last used at frame 5 is 595 frames old at frame 600 and stays; at 1200 it goes. A mesh
// that returns later gets a new entry and is uploaded again.
void GlRenderer::Collect() {
    // Resources not drawn for a while belong to meshes and textures that are gone.
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (frame_ - it->second.LastFrame > 600) {
            glDeleteVertexArrays(1, &it->second.Vao);
            glDeleteBuffers(1, &it->second.Vbo);
            glDeleteBuffers(1, &it->second.Ebo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.LastFrame > 600) {
            glDeleteTextures(1, &it->second.Handle);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Quorvel::Engine::Desktop
