#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "VisualEffects/GlobeEffects/Brush.h"
#include "engine/Random/RandomSource.h"
#include "engine/Render/Blitter.h"
#include "engine/Render/Material.h"
#include "engine/Render/RenderTexture.h"
#include "reactive/IDisposable.h"
#include "time/Update/ILoopManager.h"
#include "time/Update/IUpdateable.h"

namespace Quorvel::VisualEffects::GlobeEffects {

// Makes the active render target `texture`, clears it to zero and makes the previous one active again.
struct TextureExtensions {
    static void Clear(Engine::RenderTexture& texture);
};

// A target texture and a buffer of the same description: a stamp renders the buffer into the
// target through the material, then copies the target back, so the buffer always equals it.
class PaintedTexture {
public:
    PaintedTexture(const char* name, int width, int height, Engine::Texture::Format format,
                   std::shared_ptr<Engine::IBlitter> blitter);

    void Stamp(Engine::Material& material, const glm::vec3& point, float size);
    void Release();

    const std::shared_ptr<Engine::RenderTexture>& Target() const { return target_; }
    const std::shared_ptr<Engine::RenderTexture>& Buffer() const { return buffer_; }

private:
    std::shared_ptr<Engine::RenderTexture> target_;
    std::shared_ptr<Engine::RenderTexture> buffer_;
    std::shared_ptr<Engine::IBlitter> blitter_;
};

// The colour surface that craters and burn marks are stamped on ("_SurfaceTex").
class GlobePainter final : public Quor::Reactive::IDisposable {
public:
    struct Settings {
        int TextureWidth = 1024;
        int TextureHeight = 512;
        std::shared_ptr<Engine::Material> PainterMaterial;
    };

    GlobePainter(Settings settings, std::shared_ptr<Engine::IBlitter> blitter);

    void Draw(const glm::vec3& point, float size, std::shared_ptr<const Engine::Texture> brushTexture,
              const glm::vec4& tint);
    void Draw(const glm::vec3& point, float size, const Brush& brush) {
        Draw(point, size, brush.Texture, brush.Tint);
    }
    void Dispose() override;

    const PaintedTexture& Texture() const { return texture_; }

private:
    Settings settings_;
    PaintedTexture texture_;
};

// The one-channel charring that shows scorched ground wherever something hit ("_CharredRevealTex").
class CharredEarthPainter final : public Quor::Reactive::IDisposable {
public:
    struct Settings {
        int TextureWidth = 1024;
        int TextureHeight = 512;
        std::shared_ptr<Engine::Material> PainterMaterial;
        float BrushStrength = 1.0f;
        std::vector<std::shared_ptr<const Engine::Texture>> RevealTextures;
    };

    CharredEarthPainter(Settings settings, std::shared_ptr<Engine::IBlitter> blitter,
                        std::shared_ptr<Engine::IRandomSource> random);

    void Draw(const glm::vec3& point, float size);
    void Dispose() override;

    const PaintedTexture& Texture() const { return texture_; }

private:
    Settings settings_;
    PaintedTexture texture_;
    std::shared_ptr<Engine::IRandomSource> random_;
};

// The fog of war ("_FogOfWarTex", uncovered around the player's nations) and its visibility,
// faded in game time by FadeSpeed per second under the keyword "FOG_OF_WAR".
class FogOfWarPainter final : public Quor::Reactive::IDisposable, public Quor::QuorTime::Update::IUpdateable {
public:
    struct Settings {
        int TextureWidth = 512;
        int TextureHeight = 256;
        std::shared_ptr<Engine::Material> FogDrawerMaterial;
        std::shared_ptr<const Engine::Texture> RevealBrush;
        float AddSize = 0.0f;
        float FadeSpeed = 1.0f;
    };

    FogOfWarPainter(Settings settings, std::shared_ptr<Engine::IBlitter> blitter,
                    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> updateManager);
    ~FogOfWarPainter() override;

    void Enable();
    void Disable();
    void Reveal(const glm::vec3& point, float size);
    void OnUpdate(float deltaTime) override;
    void Dispose() override;

    float Visibility() const { return currentFogVisibility_; }
    const PaintedTexture& Texture() const { return texture_; }

private:
    void Fade(float target, float delta);

    Settings settings_;
    PaintedTexture texture_;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> updateManager_;
    float currentFogVisibility_ = 0.0f;
    struct {
        float Target = 0.0f;
        float Delta = 0.0f;
    } fogVisibilityFade_;
    bool disposed_ = false;
};

}  // namespace Quorvel::VisualEffects::GlobeEffects
